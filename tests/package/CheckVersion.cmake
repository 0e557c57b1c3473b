# Checks that everything naming the release agrees with the newest entry of
# debian/changelog: the build's own version, the manual page, the metainfo's newest
# release, the version the program reports and the newest entry of NEWS; and that the
# package's copyright file quotes LICENSE word for word.
# cmake -DSOURCE_DIR=<tree> -DPROJECT_VERSION=<x.y.z> -DMANUAL_PAGE=<brusko.6>
#       -DMETAINFO=<metainfo.xml> -DPROGRAM_DETAILS=<MakerDetails.h> -P CheckVersion.cmake
cmake_minimum_required(VERSION 3.25)

set(failures 0)
macro(fail)
  message(SEND_ERROR ${ARGN})
  math(EXPR failures "${failures} + 1")
endmacro()

# Read here rather than taken from the build, so that a build that takes its version from
# anywhere else fails.
file(STRINGS "${SOURCE_DIR}/debian/changelog" heading LIMIT_COUNT 1)
string(REGEX MATCH "^brusko \\(([^)]+)\\)" _ "${heading}")
set(version "${CMAKE_MATCH_1}")
file(STRINGS "${SOURCE_DIR}/debian/changelog" trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX MATCH ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) " _ "${trailer}")
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${CMAKE_MATCH_2}" month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${day}" day_length)
if(day_length EQUAL 1)
  set(day "0${day}")
endif()
if(month LESS 10)
  set(month "0${month}")
endif()
set(date "${year}-${month}-${day}")
message(STATUS "debian/changelog: version ${version} of ${date}")

if(NOT PROJECT_VERSION STREQUAL version)
  fail("the build's version is ${PROJECT_VERSION}, not ${version}")
endif()

file(STRINGS "${MANUAL_PAGE}" title REGEX "^\\.TH ")
if(NOT title STREQUAL ".TH BRUSKO 6 ${date} \"Brusko ${version}\" \"Games\"")
  fail("the manual page's title line is '${title}'")
endif()

file(STRINGS "${METAINFO}" releases REGEX "<release ")
list(GET releases 0 newest_release)
if(NOT newest_release MATCHES "<release version=\"${version}\" date=\"${date}\"/>")
  fail("the metainfo's newest release is '${newest_release}'")
endif()

file(STRINGS "${PROGRAM_DETAILS}" program_version REGEX " Version = ")
if(NOT program_version MATCHES "Version = \"${version}\"")
  fail("the program reports '${program_version}'")
endif()

# NEWS is for players: its newest entry begins "Brusko 1.2.3 (2026-12-15)".
file(STRINGS "${SOURCE_DIR}/NEWS" news_heading REGEX "^Brusko " LIMIT_COUNT 1)
if(NOT news_heading STREQUAL "Brusko ${version} (${date})")
  fail("NEWS begins with '${news_heading}', not 'Brusko ${version} (${date})'")
endif()

# The copyright file's licence: LICENSE from its permission notice on, indented by one
# space, with blank lines written as " .".
file(READ "${SOURCE_DIR}/LICENSE" license)
string(FIND "${license}" "Permission" permission_at)
string(SUBSTRING "${license}" ${permission_at} -1 license)
string(STRIP "${license}" license)
file(READ "${SOURCE_DIR}/debian/copyright" copyright)
string(FIND "${copyright}" "\nLicense: Expat\n" license_at)
if(license_at EQUAL -1)
  fail("debian/copyright has no 'License: Expat' paragraph")
else()
  math(EXPR license_at "${license_at} + 16")
  string(SUBSTRING "${copyright}" ${license_at} -1 quoted)
  string(REGEX REPLACE "\n\n.*" "" quoted "${quoted}")
  string(REPLACE "\n .\n" "\n\n" quoted "${quoted}")
  string(REGEX REPLACE "(^|\n) " "\\1" quoted "${quoted}")
  string(STRIP "${quoted}" quoted)
  if(NOT quoted STREQUAL license)
    fail("debian/copyright does not quote LICENSE's permission notice word for word")
  endif()
endif()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} disagreement(s) with debian/changelog")
endif()
