# Runs PROGRAM in a fresh RUN_DIR holding a copy of the sample list SAMPLE
# (data/booklist.dat unless given), then prints its output (standard output
# and error, in one file), its exit status, which is 1 when all is well, and
# the badlist.dat it left.
#
# FACTS, if given, names a build's program-facts.cmake: the program runs under
# that build's emulator, if it has one. With CHECK, the run also fails unless
# its transcript is what the README shows, line ends aside.
cmake_minimum_required(VERSION 3.25)
set(source_dir ${CMAKE_CURRENT_LIST_DIR}/..)
if(FACTS)
  include(${FACTS})
endif()

file(REMOVE_RECURSE "${RUN_DIR}")
file(MAKE_DIRECTORY "${RUN_DIR}")
if(NOT SAMPLE)
  set(SAMPLE "${source_dir}/data/booklist.dat")
endif()
file(COPY "${SAMPLE}" DESTINATION "${RUN_DIR}")
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" WORKING_DIRECTORY "${RUN_DIR}"
                OUTPUT_FILE "${RUN_DIR}/output" ERROR_FILE "${RUN_DIR}/output" RESULT_VARIABLE status)
file(READ "${RUN_DIR}/output" out)
set(badlist "")
if(EXISTS "${RUN_DIR}/badlist.dat")
  file(READ "${RUN_DIR}/badlist.dat" badlist)
endif()
set(transcript "${out}exit status: ${status}\nbadlist.dat:\n${badlist}")
if(TEXT_MODE_CRLF)
  string(REPLACE "\r\n" "\n" transcript "${transcript}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${transcript}")

if(CHECK)
  file(READ "${source_dir}/README.md" readme)
  string(REGEX MATCH "```\n( \n This is the answer to part 1 [^`]*)```" block
         "${readme}")
  if(NOT CMAKE_MATCH_1 STREQUAL transcript)
    message(FATAL_ERROR "${PROGRAM} does not print the README's run:\n"
                        "${CMAKE_MATCH_1}")
  endif()
endif()
