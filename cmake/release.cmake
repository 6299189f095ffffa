# The release. Its version is written once, in project(); its date and its
# notes are the newest entry of NEWS.md, which must name the same version.
# From them this makes the manual page's header and the Debian changelog, and
# sets LENDING_RELEASE_EPOCH, the release date in seconds since 1970.

# Sets OUT to the time YEAR-MONTH-DAY HOUR:MINUTE UTC as Debian's changelog
# writes it, such as "Tue, 15 Dec 2026 09:30:00 +0000", and EPOCH to its
# seconds since 1970.
function(lending_time year month day hour minute out epoch)
  # Two digits each: a leading 1 keeps a leading 0 from reading as octal.
  foreach(part month day hour minute)
    math(EXPR n${part} "1${${part}} - 100")
  endforeach()
  # Days since 1970 of a calendar whose year starts in March.
  math(EXPR y "${year} - (14 - ${nmonth}) / 12")
  math(EXPR m "(${nmonth} + 9) % 12")
  math(EXPR days "365 * ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${m} + 2) / 5 + ${nday} - 1 - 719468")
  math(EXPR weekday "(${days} + 4) % 7") # 1970-01-01 was a Thursday
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  list(GET weekdays ${weekday} weekday_name)
  math(EXPR month_index "${nmonth} - 1")
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET months ${month_index} month_name)
  set(${out} "${weekday_name}, ${nday} ${month_name} ${year} ${hour}:${minute}:00 +0000"
      PARENT_SCOPE)
  math(EXPR seconds "${days} * 86400 + ${nhour} * 3600 + ${nminute} * 60")
  set(${epoch} ${seconds} PARENT_SCOPE)
endfunction()

# Each entry of NEWS.md, from the newest, with its items as Debian's changelog
# writes them. The entries go through a list, whose separator their text may
# hold.
file(READ NEWS.md news)
string(ASCII 31 separator)
string(REPLACE ";" "${separator}" news "${news}")
string(REPLACE "\n## " ";## " entries "${news}")
list(POP_FRONT entries) # the page's title
set(heading "## ([0-9.]+) \\(([0-9]+)-([0-9]+)-([0-9]+) ([0-9]+):([0-9]+) UTC\\)")
set(debian_changelog "")
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^${heading}\n\n(.*[^\n])\n*$")
    string(REGEX MATCH "^[^\n]*" entry "${entry}")
    message(FATAL_ERROR "NEWS.md: '${entry}' is not headed "
      "'## VERSION (YYYY-MM-DD hh:mm UTC)' with its items after a blank line")
  endif()
  set(version ${CMAKE_MATCH_1})
  set(items "${CMAKE_MATCH_7}")
  lending_time(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5}
               ${CMAKE_MATCH_6} time epoch)
  if(NOT DEFINED LENDING_RELEASE_EPOCH)
    if(NOT version STREQUAL PROJECT_VERSION)
      message(FATAL_ERROR "project(VERSION ${PROJECT_VERSION}), but the newest "
        "entry of NEWS.md is ${version}: give the release its entry, headed "
        "'## ${PROJECT_VERSION} (YYYY-MM-DD hh:mm UTC)'")
    endif()
    set(LENDING_RELEASE_DATE ${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4})
    set(LENDING_RELEASE_EPOCH ${epoch})
  endif()
  string(REGEX REPLACE "(^|\n)  " "\\1    " items "${items}")
  string(REGEX REPLACE "(^|\n)- " "\\1  * " items "${items}")
  string(APPEND debian_changelog
    "${PROJECT_NAME} (${version}) unstable; urgency=medium\n\n${items}\n\n"
    " -- ${LENDING_MAINTAINER}  ${time}\n\n")
endforeach()
if(NOT DEFINED LENDING_RELEASE_EPOCH)
  message(FATAL_ERROR "NEWS.md has no entry for ${PROJECT_VERSION}")
endif()
configure_file(doc/lending.1.in lending.1 @ONLY)

string(REGEX REPLACE "\n\n$" "\n" debian_changelog "${debian_changelog}")
string(REPLACE "${separator}" ";" debian_changelog "${debian_changelog}")
# Written only when it changes, so that it is not compressed again for nothing.
file(WRITE ${PROJECT_BINARY_DIR}/changelog.new "${debian_changelog}")
configure_file(${PROJECT_BINARY_DIR}/changelog.new changelog COPYONLY)
