# Install rules, which debian/ uses too, and packages: a tarball on Linux and
# a zip on Windows, each with a SHA-256 checksum beside it and checked by
# cmake/check-package.cmake where it is made.

include(GNUInstallDirs)
# Directories get the same modes whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

# The day of SOURCE_DATE_EPOCH when it is set, else today's.
string(TIMESTAMP LENDING_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(doc/lending.1.in lending.1 @ONLY)

set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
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
install(FILES ${PROJECT_BINARY_DIR}/lending.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md NEWS.md LICENSE data/booklist.dat
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The tarball says which processor its program is for.
set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_GENERATOR TGZ)
include(CPack)
