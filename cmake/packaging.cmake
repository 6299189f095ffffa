# Install rules and packages: a tarball on Linux and a zip on Windows, and the
# source tarball. Each package carries the program of its own build tree, has
# a SHA-256 checksum beside it, and is checked by cmake/check-package.cmake
# where it is made. Debian's packages are made by debian/, from these install
# rules.

include(GNUInstallDirs)
# Directories get the same modes whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

include(cmake/release.cmake)

set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CHECKSUM SHA256)
# The source tarball holds the files git tracks, which cpack gathers in this
# folder when it makes it.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
set(CPACK_SOURCE_INSTALLED_DIRECTORIES "${PROJECT_BINARY_DIR}/source-files;/")
set(CPACK_SOURCE_IGNORE_FILES "")
# Read by cpack for each package: it gives every file the release's time and
# gathers the source tarball's files.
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
install(FILES ${PROJECT_BINARY_DIR}/lending.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md NEWS.md LICENSE data/booklist.dat
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The tarball says which processor its program is for.
set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_GENERATOR TGZ)
include(CPack)
