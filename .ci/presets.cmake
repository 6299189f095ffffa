# Prints the names of the presets of KIND (workflow or package) that
# CMakePresets.json makes, but the hidden ones, a line each, so that CI runs
# the project's presets alone, never one of a CMakeUserPresets.json:
#   cmake -DKIND=workflow -P .ci/presets.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json" json)
string(JSON count LENGTH "${json}" "${KIND}Presets")
math(EXPR last "${count} - 1")
set(names "")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" "${KIND}Presets" ${i} name)
  string(JSON hidden ERROR_VARIABLE absent GET "${json}" "${KIND}Presets" ${i} hidden)
  if(NOT hidden)
    string(APPEND names "${name}\n")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${names}")
