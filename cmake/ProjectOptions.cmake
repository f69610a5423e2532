# Our own code is built with many warnings; third-party headers come in as
# system headers. The test command makes them errors (MAVELO_WERROR), so the
# tree stays free of them with the compilers it is tested with. A user's or a
# distribution's build leaves them warnings: a newer compiler's new warning
# must not stop it.
function(mavelo_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(MAVELO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(MAVELO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
