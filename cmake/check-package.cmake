# Run by cpack after it makes each package: fails unless every package it made
# holds exactly the files it should, each root's and of the modes that
# cmake/check-archive.cmake allows, and a program that keeps its protections
# and, run from the package on the package's sample list, prints what the
# README shows; and, for a tarball, unless the README's install line keeps
# the prefix's folders and puts the manual page where the README says, and
# its remove line takes all it installed and keeps those folders.
cmake_minimum_required(VERSION 3.25)
set(source_dir ${CMAKE_CURRENT_LIST_DIR}/..)

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(name "${package}" NAME)
  set(unpacked "${CPACK_TOPLEVEL_DIRECTORY}/check/${name}")
  file(REMOVE_RECURSE "${unpacked}")
  file(MAKE_DIRECTORY "${unpacked}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DARCHIVE=${package}
                          -P ${source_dir}/cmake/check-archive.cmake COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf "${package}"
                  WORKING_DIRECTORY "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "\\.(tar\\.gz|zip)$" "/" root "${unpacked}/${name}")

  if(package MATCHES "\\.zip$")
    set(program "lending.exe")
    set(sample "booklist.dat")
    set(expected LICENSE NEWS.md README.md booklist.dat lending.exe lending.txt)
  else()
    set(program "bin/lending")
    set(sample "share/lending/booklist.dat")
    set(expected bin/lending share/doc/lending/LICENSE
        share/doc/lending/NEWS.md share/doc/lending/README.md
        share/lending/booklist.dat share/man/man1/lending.1)
  endif()
  # GLOB lists them in name order, as the lists below are.
  file(GLOB_RECURSE files LIST_DIRECTORIES OFF RELATIVE "${unpacked}" "${unpacked}/*")
  string(REPLACE "${unpacked}/" "" prefix "${root}")
  list(TRANSFORM expected PREPEND "${prefix}")
  if(NOT files STREQUAL expected)
    message(FATAL_ERROR "${name} holds\n  ${files}\nnot\n  ${expected}")
  endif()

  execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAM=${root}${program}
                          -DFACTS=${CPACK_LENDING_PROGRAM_FACTS}
                          -P ${source_dir}/cmake/check-program.cmake COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} -DPROGRAM=${root}${program}
                          -DFACTS=${CPACK_LENDING_PROGRAM_FACTS} -DRUN_DIR=${unpacked}-run
                          -DSAMPLE=${root}${sample} -DCHECK=ON
                          -P ${source_dir}/cmake/run.cmake COMMAND_ERROR_IS_FATAL ANY)
  if(package MATCHES "\\.tar\\.gz$")
    # The README's install line, into a home with a symlinked ~/.local/bin
    # beside another program and a 0700 ~/.local/share, keeps both, and the
    # page is at the README's path; its remove line then leaves the home as it
    # was, without the sample list that releases before 1.3.0 put in the docs.
    file(READ ${source_dir}/README.md readme)
    string(REGEX REPLACE ".*`man ~/([^`]*)`.*" "\\1" page "${readme}")
    string(REGEX MATCH "`(mkdir -p ~/.local && tar [^`]*)` \\| `(rm -rf ~/.local/[^`]*)`" row "${readme}")
    string(REPLACE "FILE" "'${package}'" line "${CMAKE_MATCH_1}")
    file(REMOVE_RECURSE "${unpacked}-home")
    execute_process(COMMAND env "HOME=${unpacked}-home" sh -c "mkdir -p ~/bin ~/.local/share/doc/lending &&
      touch ~/bin/other ~/.local/share/doc/lending/booklist.dat && chmod 700 ~/.local/share &&
      ln -s ../bin ~/.local/bin && ${line} && test -L ~/.local/bin && test -x ~/bin/lending &&
      test -f ~/'${page}' && test $(stat -c %a ~/.local/share) = 700 && ${CMAKE_MATCH_2} && test -L ~/.local/bin &&
      test $(stat -c %a ~/.local/share) = 700 && test \"$(cd ~ && find . ! -type d | sort | xargs)\" = './.local/bin ./bin/other'"
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "the README's install line changes a symlinked ~/.local/bin or a 0700 ~/.local/share, or puts the manual page elsewhere, or its remove line leaves a file or changes either")
    endif()
  endif()
  message(STATUS "checked ${name}")
endforeach()
