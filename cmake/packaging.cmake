# Install rules, which debian/ uses too, and packages: a tarball on Linux and
# a zip on Windows, each with a SHA-256 checksum beside it, packed again by
# cmake/repack.cmake and checked by cmake/check-package.cmake where it is made.

include(GNUInstallDirs)
# The sample list goes with the program's data, not its documentation, which
# a system may leave out (Debian's dpkg path-exclude, as slim images do).
set(LENDING_SAMPLE_DIR ${CMAKE_INSTALL_DATADIR}/${PROJECT_NAME})

# The day of SOURCE_DATE_EPOCH when it is set, else today's.
string(TIMESTAMP LENDING_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(doc/lending.1.in lending.1 @ONLY)

set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/repack.cmake
                             ${PROJECT_SOURCE_DIR}/cmake/check-package.cmake)
set(CPACK_LENDING_PROGRAM_FACTS ${LENDING_PROGRAM_FACTS})

if(WIN32)
  # One folder: the program with the README and the sample list beside it, so
  # that it runs where it is unpacked, and the manual page as plain text.
  find_program(LENDING_GROFF groff REQUIRED)
  execute_process(COMMAND ${LENDING_GROFF} -man -Tascii -P-cbou ${PROJECT_BINARY_DIR}/lending.1
                  OUTPUT_FILE ${PROJECT_BINARY_DIR}/lending.txt COMMAND_ERROR_IS_FATAL ANY)
  install(TARGETS lending RUNTIME DESTINATION .)
  install(FILES README.md NEWS.md LICENSE data/booklist.dat ${PROJECT_BINARY_DIR}/lending.txt
          DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  include(CPack)
  return()
endif()

install(TARGETS lending RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/lending.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md NEWS.md LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES data/booklist.dat DESTINATION ${LENDING_SAMPLE_DIR})

# The tarball says which processor its program is for.
set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_GENERATOR TGZ)
include(CPack)
