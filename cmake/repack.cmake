# Run by cpack after it makes each package, before cmake/check-package.cmake:
# packs each package again so that, for one SOURCE_DATE_EPOCH, it is the same
# bytes whoever makes it, as whatever user and umask. CPack gives every entry
# the builder's uid and gid, and its folders the builder's umask.
# Every entry gets u=rwX,go=rX as its mode, without the set-id bits that a
# folder takes from a setgid parent and chmod keeps unless told (ug-s), and
# keeps the time CPack gave it (SOURCE_DATE_EPOCH's, when set, which the top
# folder gets too), in name order, a folder's name ending in /, as git
# archive orders the source tarball's. GNU tar, in its own format rather than
# pax, whose headers may record more times, and gzip -n (no name or time in
# its header) make a tarball whose entries are root's (0/0); zip makes a zip
# without its extra fields (-X), so that it records no owner. The variables
# through which a builder gives these tools options are unset.
cmake_minimum_required(VERSION 3.25)

set(env ${CMAKE_COMMAND} -E env --unset=TAR_OPTIONS --unset=GZIP --unset=ZIPOPT --unset=ZIP)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  string(REGEX REPLACE "\\.(tar\\.gz|zip)$" "" top "${name}")
  set(unpacked "${CPACK_TOPLEVEL_DIRECTORY}/repack/${name}")
  file(REMOVE_RECURSE "${unpacked}")
  file(MAKE_DIRECTORY "${unpacked}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${package}"
                  WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND chmod -R ug-s,u=rwX,go=rX "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE "${package}")
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    # CPack's archives hold no entry for the top folder.
    execute_process(COMMAND touch "--date=@$ENV{SOURCE_DATE_EPOCH}" "${unpacked}/${top}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()

  if(name MATCHES "\\.zip$")
    # GLOB lists the files in name order; zip writes local times.
    file(GLOB_RECURSE files LIST_DIRECTORIES OFF RELATIVE "${unpacked}" "${unpacked}/*")
    execute_process(COMMAND ${env} TZ=UTC0 zip -q -X "${package}" ${files}
                    WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
  else()
    execute_process(COMMAND find "${top}" -type d -printf "%p/\n" -o -printf "%p\n"
                    COMMAND env LC_ALL=C sort WORKING_DIRECTORY "${unpacked}"
                    OUTPUT_FILE "${unpacked}.list" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${env} tar -C "${unpacked}" --no-recursion -T "${unpacked}.list" --owner=0
                            --group=0 --numeric-owner --format=gnu -cf -
                    COMMAND ${env} gzip -9n OUTPUT_FILE "${package}"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
