# mavelo_gzip_file(INPUT OUTPUT): OUTPUT is INPUT compressed as Debian ships
# documentation: at the highest level and without the name and time stamp, so
# that two builds of one source give the same bytes. Done when CMake
# configures, and again whenever INPUT changes.
find_program(MAVELO_GZIP gzip REQUIRED)

function(mavelo_gzip_file input output)
  execute_process(COMMAND ${MAVELO_GZIP} -9nc ${input} OUTPUT_FILE ${output}
                  COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${input})
endfunction()
