# Install rules and packages: on Linux a tarball, or a .deb from a build whose
# program is linked dynamically, and a zip on Windows; and the source tarball.
# Each package carries the program of its own build tree, has a SHA-256
# checksum beside it, and is checked by cmake/check-package.cmake where it is
# made.

include(GNUInstallDirs)
# Directories get the same modes whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

set(LENDING_MAINTAINER "lending maintainers <maintainers@lending.invalid>")
include(cmake/release.cmake)

set(CPACK_PACKAGE_CONTACT "${LENDING_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "lending models a lending library (books, loans and an overdue report) and
shows the model in two fixed runs: three books built in code, then ten books
read from booklist.dat with a report of overdue loans written to badlist.dat.")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
# The source tarball holds what git tracks, and no build tree.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/out/")
# Read by cpack for each generator: it sets the time that every packaged file
# gets, and refuses a .deb of a statically linked program.
configure_file(cmake/cpack_options.cmake.in cpack_options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack_options.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/check-package.cmake)
set(CPACK_LENDING_PROGRAM_FACTS ${LENDING_PROGRAM_FACTS})

if(WIN32)
  # One folder: the program with the README and the sample list beside it, so
  # that it runs where it is unpacked.
  install(TARGETS lending RUNTIME DESTINATION .)
  install(FILES README.md NEWS.md LICENSE data/booklist.dat DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  include(CPack)
  return()
endif()

install(TARGETS lending RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The compilers' version strings are of no use in a package, as dh_strip
# knows; the strip that cpack runs keeps them.
if(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
  add_custom_command(TARGET lending POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:lending>
    VERBATIM)
endif()

# Debian installs the manual page and the changelog compressed. gzip -n
# leaves the name and time out of the header, so the bytes are the same on
# every build. Sets `result` to the compressed copy of the file `source`, made
# by cmake/release.cmake.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(lending_compress source result)
  get_filename_component(name ${source} NAME)
  set(copy ${PROJECT_BINARY_DIR}/compressed/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${GZIP_PROGRAM} -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
  set(${result} ${copy}.gz PARENT_SCOPE)
endfunction()
lending_compress(${PROJECT_BINARY_DIR}/lending.1 manual_page)
lending_compress(${PROJECT_BINARY_DIR}/changelog changelog)
add_custom_target(compressed_docs ALL DEPENDS ${manual_page} ${changelog})

install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md NEWS.md data/booklist.dat packaging/debian/copyright
              ${changelog}
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The tarball says which processor its program is for. A statically linked
# program goes into a tarball; a dynamically linked one into a .deb, whose
# Depends dpkg-shlibdeps gives.
set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
if(LENDING_STATIC)
  set(CPACK_GENERATOR TGZ)
else()
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_LENDING_STATIC ${LENDING_STATIC})
# A cross-built .deb is for the Debian architecture of its compiler, not of
# this machine, and its Depends come from that architecture's own libraries,
# which dpkg-shlibdeps reads: say so now rather than when it fails.
if(CMAKE_CROSSCOMPILING AND NOT LENDING_STATIC)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
                  OUTPUT_VARIABLE triple OUTPUT_STRIP_TRAILING_WHITESPACE)
  execute_process(COMMAND dpkg-architecture -t ${triple} -qDEB_HOST_ARCH
                  OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  COMMAND_ERROR_IS_FATAL ANY)
  set(library libstdc++6:${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
  execute_process(COMMAND dpkg-query -W ${library}
                  RESULT_VARIABLE missing OUTPUT_QUIET ERROR_QUIET)
  if(missing)
    message(FATAL_ERROR "The .deb for ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE} "
      "depends on its own Debian libraries: run `dpkg --add-architecture "
      "${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}`, `apt-get update` and "
      "`apt-get install ${library}`.")
  endif()
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
