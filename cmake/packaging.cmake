# Install rules and packages: a tarball on Linux, with LENDING_DEB also a
# .deb, and a zip on Windows.
#
# The plain install and the tarball carry the program as built, statically
# linked for its start-up. The .deb carries a dynamically linked build of it,
# the distribution's way: fixes to the C and C++ runtimes then reach it, and
# dpkg-shlibdeps names them in its Depends.

include(GNUInstallDirs)
# Directories get the same modes whatever the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

set(CPACK_PACKAGE_CONTACT "lending maintainers <maintainers@lending.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "lending models a lending library (books, loans and an overdue report) and
shows the model in two fixed runs: three books built in code, then ten books
read from booklist.dat with a report of overdue loans written to badlist.dat.")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
# Read by cpack for each generator: it picks the .deb's components and sets
# the time that every packaged file gets.
configure_file(cmake/cpack_options.cmake.in cpack_options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/cpack_options.cmake)

if(WIN32)
  # One folder: the program with the README and the sample list beside it, so
  # that it runs where it is unpacked.
  install(TARGETS lending RUNTIME DESTINATION .)
  install(FILES README.md LICENSE data/booklist.dat DESTINATION .)
  set(CPACK_GENERATOR ZIP)
  include(CPack)
  return()
endif()

install(TARGETS lending RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  COMPONENT program)
if(LENDING_DEB)
  add_executable(lending_dynamic src/main.cpp)
  target_link_libraries(lending_dynamic PRIVATE lending_model)
  set_target_properties(lending_dynamic PROPERTIES
    OUTPUT_NAME lending RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/dynamic)
  # The compilers' version strings are of no use in the package, as dh_strip
  # knows; the strip that cpack runs keeps them.
  add_custom_command(TARGET lending_dynamic POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
            $<TARGET_FILE:lending_dynamic>
    VERBATIM)
  install(TARGETS lending_dynamic RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    COMPONENT deb_program EXCLUDE_FROM_ALL)
endif()

# Debian installs the manual page and the changelog compressed. gzip -n
# leaves the name and time out of the header, so the bytes are the same on
# every build. Sets `result` to the compressed file.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(lending_compress source result)
  get_filename_component(name ${source} NAME)
  set(copy ${PROJECT_BINARY_DIR}/compressed/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source} ${copy}
    COMMAND ${GZIP_PROGRAM} -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
  set(${result} ${copy}.gz PARENT_SCOPE)
endfunction()
lending_compress(doc/lending.1 manual_page)
lending_compress(packaging/debian/changelog changelog)
add_custom_target(compressed_docs ALL DEPENDS ${manual_page} ${changelog})

install(FILES ${manual_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
  COMPONENT doc)
install(FILES README.md data/booklist.dat packaging/debian/copyright
              ${changelog}
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT doc)

# The tarball says which processor its program is for.
set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_GENERATOR TGZ)
if(LENDING_DEB)
  list(APPEND CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
include(CPack)
