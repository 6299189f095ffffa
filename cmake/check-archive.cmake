# Fails unless every entry of the tarball or zip ARCHIVE belongs to root (uid
# and gid 0, or the names root; a zip that records no owner reads as 0/0) and
# is a folder of mode 0755 or a file of 0755 or 0644, so that unpacking it as
# root into a prefix leaves the prefix's folders to root, open to every user
# and writable by root alone; and unless the entries come in name order, which
# no file system's order of a folder's entries decides.
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -E tar tvf "${ARCHIVE}"
                OUTPUT_VARIABLE listing ERROR_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot list ${ARCHIVE}:\n${listing}")
endif()
string(REGEX REPLACE "\n$" "" listing "${listing}")
string(REPLACE "\n" ";" entries "${listing}")
set(wrong "")
set(names "")
string(REPEAT "[^ ]+ +" 8 fields)
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^(drwxr-xr-x|-rwxr-xr-x|-rw-r--r--) +[0-9]+ (0|root) +(0|root) ")
    string(APPEND wrong "\n  ${entry}")
  endif()
  # The name follows mode, links, owner, group, size and the three of the time.
  string(REGEX REPLACE "^${fields}" "" name "${entry}")
  list(APPEND names "${name}")
endforeach()
if(NOT entries OR wrong)
  message(FATAL_ERROR "${ARCHIVE} holds entries not root's or of another mode:${wrong}")
endif()
set(sorted ${names})
list(SORT sorted)
if(NOT names STREQUAL sorted)
  list(JOIN names "\n  " names)
  message(FATAL_ERROR "${ARCHIVE} holds its entries out of name order:\n  ${names}")
endif()
message(STATUS "${ARCHIVE}: every entry is root's, of mode 0755 or 0644, in name order")
