# Fails unless every entry of the tarball or zip ARCHIVE belongs to root (uid
# and gid 0, or the names root; a zip that records no owner reads as 0/0) and
# is a folder of mode 0755 or a file of 0755 or 0644, so that unpacking it as
# root into a prefix leaves the prefix's folders to root, open to every user
# and writable by root alone; and unless its entries come in name order, as
# tar --sort=name puts them, since a folder's order on disk varies.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tvf "${ARCHIVE}"
                OUTPUT_VARIABLE listing ERROR_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot list ${ARCHIVE}:\n${listing}")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
set(wrong ${entries})
list(FILTER wrong EXCLUDE REGEX "^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--) +[0-9]+ (0|root) +(0|root) ")
if(NOT entries OR wrong)
  list(JOIN wrong "\n  " wrong)
  message(FATAL_ERROR "${ARCHIVE} holds entries not root's or of another mode:\n  ${wrong}")
endif()
# tr turns each / into byte 1, which sorts before any other byte, so that a
# folder's contents sort right after it, as tar --sort=name puts them.
string(ASCII 1 slash)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf "${ARCHIVE}" COMMAND tr / "${slash}"
                COMMAND env LC_ALL=C sort -c ERROR_VARIABLE disorder)
string(REPLACE "${slash}" "/" disorder "${disorder}")
if(disorder)
  message(FATAL_ERROR "${ARCHIVE} holds its entries out of name order: ${disorder}")
endif()
message(STATUS "${ARCHIVE}: every entry is root's, of mode 0755 or 0644, in name order")
