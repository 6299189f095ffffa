# Fails unless every entry of the tarball or zip ARCHIVE belongs to root (uid
# and gid 0, or the names root; a zip that records no owner reads as 0/0) and
# is a folder of mode 0755 or a file of 0755 or 0644, so that unpacking it as
# root into a prefix leaves the prefix's folders to root, open to every user
# and writable by root alone; and unless its entries come in name order (a
# folder's name ending in /), since a folder's order on disk varies.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tvf "${ARCHIVE}"
                OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
set(wrong ${entries})
list(FILTER wrong EXCLUDE REGEX "^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--) +[0-9]+ (0|root) +(0|root) ")
if(NOT entries OR wrong)
  list(JOIN wrong "\n  " wrong)
  message(FATAL_ERROR "${ARCHIVE} holds entries not root's or of another mode:\n  ${wrong}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf "${ARCHIVE}" COMMAND env LC_ALL=C sort -c
                ERROR_VARIABLE disorder)
if(disorder)
  message(FATAL_ERROR "${ARCHIVE} holds its entries out of name order: ${disorder}")
endif()
message(STATUS "${ARCHIVE}: every entry is root's, of mode 0755 or 0644, in name order")
