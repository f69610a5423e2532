# MAVELO_DEBIAN_FLAGS builds everything with the flags Debian builds its
# packages with (dpkg-buildflags, all hardening on): fortified C library calls,
# the stack protector, a read-only relocation table bound at start-up, and a
# position-independent program. The build type still chooses optimisation and
# debug information, so those two are left out of Debian's flags.
#
# Fortified calls need an optimised build, and the sanitizers replace the same
# calls with checks of their own, so neither a Debug nor a sanitizer build
# takes these flags.

if(NOT MAVELO_DEBIAN_FLAGS)
  return()
endif()
if(MAVELO_SANITIZE)
  message(FATAL_ERROR "MAVELO_DEBIAN_FLAGS and MAVELO_SANITIZE exclude each other: "
                      "the sanitizers check the calls that Debian's flags fortify.")
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  message(FATAL_ERROR "MAVELO_DEBIAN_FLAGS needs an optimised build type: "
                      "fortified calls are not fortified without optimisation.")
endif()
find_program(MAVELO_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT MAVELO_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "MAVELO_DEBIAN_FLAGS needs dpkg-buildflags (package dpkg-dev).")
endif()

# mavelo_debian_flags(NAME OUT): Debian's value of NAME (CPPFLAGS, CXXFLAGS,
# LDFLAGS) as a list, without optimisation levels and debug information.
function(mavelo_debian_flags name out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${MAVELO_DPKG_BUILDFLAGS} --get ${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${value}")
  list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*)$")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()

mavelo_debian_flags(CPPFLAGS debian_cppflags)
mavelo_debian_flags(CXXFLAGS debian_cxxflags)
mavelo_debian_flags(LDFLAGS debian_ldflags)
add_compile_options(${debian_cppflags} ${debian_cxxflags})
add_link_options(${debian_ldflags})
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
list(JOIN debian_cppflags " " shown_cppflags)
list(JOIN debian_cxxflags " " shown_cxxflags)
list(JOIN debian_ldflags " " shown_ldflags)
message(STATUS "Debian's build flags: ${shown_cppflags} ${shown_cxxflags} ${shown_ldflags}")
