# Makes in OUT, with GNU tar, one archive of SOURCE_DIR's data/ folder for
# each case of tests/CMakeLists.txt's check_archive tests: root's with the
# modes that cmake/check-archive.cmake allows, or another owner, group or mode.
cmake_minimum_required(VERSION 3.25)

function(archive name owner group mode)
  execute_process(COMMAND tar -C "${SOURCE_DIR}" --owner=${owner} --group=${group}
                          --numeric-owner --mode=${mode} -cf "${OUT}/${name}.tar" data
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(MAKE_DIRECTORY "${OUT}")
archive(root_owned 0 0 u=rwX,go=rX)
archive(other_owner 4242 0 u=rwX,go=rX)
archive(other_group 0 4242 u=rwX,go=rX)
archive(group_writable 0 0 u=rwX,g=rwX,o=rX)
