# Run by cpack after it makes each package, before cmake/check-package.cmake:
# packs each package again so that, for one SOURCE_DATE_EPOCH, it is the same
# bytes whoever makes it, as whatever user and umask. CPack before 4.3 gives
# every entry the builder's uid and gid, and its folders the builder's umask.
# Every entry gets u=rwX,go=rX as its mode and keeps the time CPack gave it
# (SOURCE_DATE_EPOCH's, when set, which the top folder gets too), in name
# order. GNU tar and gzip make a tarball whose entries are root's (0/0); zip
# makes a zip without its extra fields, so that it records no owner. The
# variables through which a builder gives these tools options are unset.
cmake_minimum_required(VERSION 3.25)

# Runs COMMAND and fails with its output if it fails.
function(run)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE out
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${ARGN} failed:\n${out}")
  endif()
endfunction()

set(env ${CMAKE_COMMAND} -E env --unset=TAR_OPTIONS --unset=GZIP --unset=ZIPOPT --unset=ZIP)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  string(REGEX REPLACE "\\.(tar\\.gz|zip)$" "" top "${name}")
  set(unpacked "${CPACK_TOPLEVEL_DIRECTORY}/repack/${name}")
  file(REMOVE_RECURSE "${unpacked}")
  file(MAKE_DIRECTORY "${unpacked}")
  run(${CMAKE_COMMAND} -E chdir "${unpacked}" ${CMAKE_COMMAND} -E tar xf "${package}")
  run(chmod -R ug-s,u=rwX,go=rX "${unpacked}")
  file(REMOVE "${package}")
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    # CPack's archives hold no entry for the top folder.
    run(touch "--date=@$ENV{SOURCE_DATE_EPOCH}" "${unpacked}/${top}")
  endif()

  if(name MATCHES "\\.zip$")
    file(GLOB_RECURSE files LIST_DIRECTORIES OFF RELATIVE "${unpacked}" "${unpacked}/*")
    list(SORT files)
    list(JOIN files "\n" list)
    file(WRITE "${unpacked}.list" "${list}\n")
    # zip writes local times; it reads the names from its input.
    execute_process(COMMAND ${env} TZ=UTC0 zip -q -X -D "${package}" -@
                    WORKING_DIRECTORY "${unpacked}" INPUT_FILE "${unpacked}.list"
                    ERROR_VARIABLE out RESULTS_VARIABLE results)
  else()
    execute_process(COMMAND ${env} tar -C "${unpacked}" --sort=name --owner=0 --group=0
                            --numeric-owner --format=gnu -cf - "${top}"
                    COMMAND ${env} gzip -9n OUTPUT_FILE "${package}"
                    ERROR_VARIABLE out RESULTS_VARIABLE results)
  endif()
  if(NOT results MATCHES "^0(;0)*$")
    message(FATAL_ERROR "packing ${name} again failed (${results}):\n${out}")
  endif()
endforeach()
