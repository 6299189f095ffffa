# The release. Its version is written in project(); its time is the newest
# entry of debian/changelog, which dch writes; its notes are the newest entry
# of NEWS.md. Fails unless all three name the same release, and re-reads both
# files whenever one changes. Sets LENDING_RELEASE_DATE (YYYY-MM-DD) and
# LENDING_RELEASE_EPOCH, the release time in seconds since 1970, which every
# file of a package gets, and makes the manual page.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             debian/changelog NEWS.md)

# An entry opens with its version and closes with its maintainer and time.
file(STRINGS debian/changelog entry REGEX "^(${PROJECT_NAME} | -- )" LIMIT_COUNT 2)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(JOIN months | month_names)
if(entry MATCHES "^${PROJECT_NAME} \\(([^)]+)\\)")
  set(version ${CMAKE_MATCH_1})
endif()
if(NOT version OR NOT entry MATCHES ";.*>  ..., ([0-9]+) (${month_names}) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([+-])([0-9][0-9])([0-9][0-9])$")
  message(FATAL_ERROR "debian/changelog: its newest entry is not as dch writes it")
endif()
list(FIND months ${CMAKE_MATCH_2} month)
set(year ${CMAKE_MATCH_3})
set(sign ${CMAKE_MATCH_7})
math(EXPR day "${CMAKE_MATCH_1}")
math(EXPR seconds "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
math(EXPR offset "${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60")
if(NOT version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "project(VERSION ${PROJECT_VERSION}), but the newest entry "
    "of debian/changelog is ${version}: both must name the release, whose "
    "entry `dch -v ${PROJECT_VERSION}` adds")
endif()

# Days since 1970 of a calendar whose year starts in March.
math(EXPR y "${year} - (13 - ${month}) / 12")
math(EXPR m "(${month} + 10) % 12")
math(EXPR days "365 * ${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${m} + 2) / 5 + ${day} - 1 - 719468")
if(sign STREQUAL "-")
  math(EXPR offset "-${offset}")
endif()
math(EXPR LENDING_RELEASE_EPOCH "${days} * 86400 + ${seconds} - ${offset}")
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(LENDING_RELEASE_DATE ${year}-${month}-${day})

file(STRINGS NEWS.md heading REGEX "^## " LIMIT_COUNT 1)
if(NOT heading STREQUAL "## ${PROJECT_VERSION} (${LENDING_RELEASE_DATE})")
  message(FATAL_ERROR "NEWS.md: its newest entry is headed '${heading}', not "
    "'## ${PROJECT_VERSION} (${LENDING_RELEASE_DATE})' as project() and "
    "debian/changelog say")
endif()

configure_file(doc/lending.1.in lending.1 @ONLY)
