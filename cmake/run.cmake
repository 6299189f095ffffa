# Runs PROGRAM in a fresh RUN_DIR holding a copy of SAMPLE, then prints the
# program's exit status and the badlist.dat it left. Exit status 1 is the
# program's normal status, so it is shown rather than treated as a failure.
file(REMOVE_RECURSE "${RUN_DIR}")
file(MAKE_DIRECTORY "${RUN_DIR}")
file(COPY "${SAMPLE}" DESTINATION "${RUN_DIR}")
execute_process(COMMAND "${PROGRAM}" WORKING_DIRECTORY "${RUN_DIR}"
                RESULT_VARIABLE status)
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "exit status: ${status}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "badlist.dat:")
execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${RUN_DIR}/badlist.dat")
