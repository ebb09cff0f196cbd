cmake_minimum_required(VERSION 3.25)
# Fails when a rules folder, or a pure library of shared/, includes anything outside the
# standard library and the games' pure code.
file(GLOB_RECURSE files ${ROOT}/src/games/*/rules/*.h ${ROOT}/src/games/*/rules/*.cpp
     ${ROOT}/src/games/shared/betting/*.h ${ROOT}/src/games/shared/betting/*.cpp)
set(bad "")
foreach(f ${files})
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(l ${lines})
    if(NOT l MATCHES "\"games/[^/\"]+/rules/" AND NOT l MATCHES "\"games/shared/betting/")
      string(APPEND bad "${f}: ${l}\n")
    endif()
  endforeach()
endforeach()
if(bad)
  message(FATAL_ERROR "rules code must stay pure:\n${bad}")
endif()
