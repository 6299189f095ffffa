# Run by cpack after it makes each package: fails unless every package it made
# holds exactly the files it should and a program that keeps its protections
# and, run from the package on the sample list, prints what the README shows.
# A .deb must also depend on the C library, pass lintian with no tag at all
# and pass Debian's hardening-check, which reads a dynamic program. The source
# tarball must hold no .git and no build tree, and build and pass its tests
# on its own.
cmake_minimum_required(VERSION 3.25)
set(source_dir ${CMAKE_CURRENT_LIST_DIR}/..)

# Sets VARIABLE to the path of the tool NAME, or fails naming its package.
function(require_tool variable name package)
  find_program(path ${name} NO_CACHE)
  if(NOT path)
    message(FATAL_ERROR "checking the package needs ${name}: install ${package}")
  endif()
  set(${variable} ${path} PARENT_SCOPE)
endfunction()

# Runs COMMAND and fails with its output if it fails.
function(run)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE out
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${ARGN} failed:\n${out}")
  endif()
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  set(unpacked "${CPACK_TOPLEVEL_DIRECTORY}/check/${name}")
  file(REMOVE_RECURSE "${unpacked}")
  file(MAKE_DIRECTORY "${unpacked}")
  if(package MATCHES "\\.deb$")
    require_tool(dpkg_deb dpkg-deb dpkg)
    run(${dpkg_deb} -x "${package}" "${unpacked}")
    set(root "${unpacked}/usr/")
  else()
    run(${CMAKE_COMMAND} -E chdir "${unpacked}" ${CMAKE_COMMAND} -E tar xf "${package}")
    string(REGEX REPLACE "\\.(tar\\.gz|zip)$" "/" root "${unpacked}/${name}")
  endif()

  if(name STREQUAL "${CPACK_SOURCE_PACKAGE_FILE_NAME}.tar.gz")
    file(GLOB unwanted LIST_DIRECTORIES ON "${root}.git" "${root}build")
    if(unwanted)
      message(FATAL_ERROR "${name} holds ${unwanted}")
    endif()
    run(${CMAKE_COMMAND} -E chdir "${root}" ${CMAKE_COMMAND} --workflow --preset test)
    message(STATUS "checked ${name}")
    continue()
  elseif(package MATCHES "\\.zip$")
    set(program "lending.exe")
    set(expected LICENSE NEWS.md README.md booklist.dat lending.exe)
  else()
    set(program "bin/lending")
    set(expected bin/lending share/doc/lending/NEWS.md
        share/doc/lending/README.md share/doc/lending/booklist.dat
        share/doc/lending/changelog.gz share/doc/lending/copyright
        share/man/man1/lending.1.gz)
  endif()
  file(GLOB_RECURSE files LIST_DIRECTORIES OFF RELATIVE "${unpacked}" "${unpacked}/*")
  string(REPLACE "${unpacked}/" "" prefix "${root}")
  list(TRANSFORM expected PREPEND "${prefix}")
  list(SORT files)
  list(SORT expected)
  if(NOT files STREQUAL expected)
    message(FATAL_ERROR "${name} holds\n  ${files}\nnot\n  ${expected}")
  endif()

  run(${CMAKE_COMMAND} -DPROGRAM=${root}${program}
      -DFACTS=${CPACK_LENDING_PROGRAM_FACTS}
      -P ${source_dir}/cmake/check-program.cmake)
  run(${CMAKE_COMMAND} -DPROGRAM=${root}${program}
      -DFACTS=${CPACK_LENDING_PROGRAM_FACTS} -DRUN_DIR=${unpacked}-run
      -DCHECK=ON -P ${source_dir}/cmake/run.cmake)

  if(package MATCHES "\\.deb$")
    execute_process(COMMAND ${dpkg_deb} -f "${package}" Depends
                    OUTPUT_VARIABLE depends)
    if(NOT depends MATCHES "(^|, )libc6 " OR depends MATCHES "-cross")
      message(FATAL_ERROR "${name} does not depend on Debian's libc6 of its "
                          "architecture: ${depends}")
    endif()
    require_tool(lintian lintian lintian)
    run(${lintian} --fail-on error,warning,info,pedantic --display-info
        --pedantic "${package}")
    # Its exit status also counts checks that a release of devscripts may
    # add or that depend on the code (fortified calls), so only these count.
    require_tool(hardening_check hardening-check devscripts)
    execute_process(COMMAND ${hardening_check} "${root}bin/lending"
                    OUTPUT_VARIABLE protections ERROR_VARIABLE ignored)
    foreach(protection "Position Independent Executable" "Stack protected"
                       "Read-only relocations" "Immediate binding")
      if(NOT protections MATCHES "\n ${protection}: yes\n")
        message(FATAL_ERROR "hardening-check: ${protection}:\n${protections}")
      endif()
    endforeach()
  endif()
  message(STATUS "checked ${name}")
endforeach()
