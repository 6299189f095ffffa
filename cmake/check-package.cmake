# Run by cpack after it makes each package: fails unless every package it made
# holds exactly the files it should, each root's and of the modes that
# cmake/check-archive.cmake allows, and a program that keeps its protections
# and, run from the package on the package's sample list, prints what the
# README shows; unless the zip's manual page is plain text; and, for a
# tarball, unless the README's lines install and remove it as said below.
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
    file(READ "${root}lending.txt" manual)
    string(ASCII 8 27 overstrike_or_escape)
    if(NOT manual MATCHES "\nNAME\n +lending - " OR manual MATCHES "[${overstrike_or_escape}]")
      message(FATAL_ERROR "${name}'s lending.txt is not the manual page as plain text")
    endif()
  else()
    set(program "bin/lending")
    set(sample "share/lending/booklist.dat")
    set(expected bin/lending share/doc/lending/LICENSE
        share/doc/lending/NEWS.md share/doc/lending/README.md
        share/lending/booklist.dat share/man/man1/lending.1)
  endif()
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
    # The README's install line, into a lived-in home (a symlinked ~/.local/bin
    # beside another program, a 0700 ~/.local/share, other programs' pages and
    # docs), puts the page at the README's path; with earlier releases' files
    # added, the remove line leaves the home as it was, link and mode too.
    file(READ ${source_dir}/README.md readme)
    string(REGEX REPLACE ".*`man ~/([^`]*)`.*" "\\1" page "${readme}")
    string(REGEX MATCH "`(mkdir -p ~/.local && tar [^`]*)` \\| `(rm -rf ~/.local/[^`]*)`" row "${readme}")
    string(REPLACE "FILE" "'${package}'" line "${CMAKE_MATCH_1}")
    file(REMOVE_RECURSE "${unpacked}-home")
    execute_process(COMMAND env "HOME=${unpacked}-home" sh -c "mkdir -p ~/bin ~/.local/share/doc/lending2 ~/.local/share/lending2 &&
      mkdir ~/.local/share/man ~/.local/share/man/man1 && cd ~/.local/share && ln -s ../bin ~/.local/bin &&
      touch ~/bin/lending2 doc/lending2/README lending2/data man/man1/lending2.1 && find ~ | sort >'${unpacked}-before' &&
      chmod 700 . && ${line} && test -x ~/bin/lending && test -f ~/'${page}' && mkdir -p doc/lending &&
      touch doc/lending/booklist.dat man/man1/lending.1.gz && ${CMAKE_MATCH_2} && test -L ~/.local/bin &&
      test \"$(stat -c %a .)\" = 700 && find ~ | sort | diff '${unpacked}-before' -" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "the README's tarball row lacks its install or remove line, or they change a symlinked ~/.local/bin or a 0700 ~/.local/share, put the program or the manual page elsewhere, or leave the home other than it was")
    endif()
  endif()
  message(STATUS "checked ${name}")
endforeach()
