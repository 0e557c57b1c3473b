# The release's version and date, read from the newest entry of debian/changelog, the one
# place a release writes them; included before project(), which takes the version from here.
# Sets BRUSKO_VERSION (1.2.3), BRUSKO_RELEASE_DATE (YYYY-MM-DD, as the entry writes it) and
# BRUSKO_SOURCE_DATE_EPOCH (the entry's time in seconds since 1970, or the environment's
# SOURCE_DATE_EPOCH where a package build sets one), which every time stamp a build writes
# uses instead of the clock.

set(brusko_changelog "${CMAKE_CURRENT_LIST_DIR}/../debian/changelog")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${brusko_changelog}")
file(STRINGS "${brusko_changelog}" brusko_changelog_lines)

# The entry's first line names the version; the first trailer line after it, the time.
list(GET brusko_changelog_lines 0 brusko_heading)
if(NOT brusko_heading MATCHES "^brusko \\(([0-9]+)\\.([0-9]+)\\.([0-9]+)\\) ")
  message(FATAL_ERROR "debian/changelog: the newest entry must begin 'brusko (MAJOR.MINOR.PATCH) ', "
                      "not '${brusko_heading}'")
endif()
set(BRUSKO_VERSION "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")

set(brusko_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(brusko_trailer "")
string(CONCAT brusko_trailer_pattern "^ -- .*>  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) "
              "([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) "
              "([+-])([0-9][0-9])([0-9][0-9])$")
foreach(line IN LISTS brusko_changelog_lines)
  if(line MATCHES "${brusko_trailer_pattern}")
    set(brusko_trailer "${line}")
    break()
  endif()
endforeach()
if(NOT brusko_trailer)
  message(FATAL_ERROR "debian/changelog: the newest entry has no trailer line "
                      "' -- Name <address>  Day, DD Mon YYYY HH:MM:SS +ZZZZ'")
endif()
set(brusko_day ${CMAKE_MATCH_1})
set(brusko_month_name ${CMAKE_MATCH_2})
set(brusko_year ${CMAKE_MATCH_3})
set(brusko_offset_sign ${CMAKE_MATCH_7})
set(brusko_time_parts ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} ${CMAKE_MATCH_6} ${CMAKE_MATCH_8}
                      ${CMAKE_MATCH_9})
# Leading zeros would read as octal to math().
list(TRANSFORM brusko_time_parts REPLACE "^0([0-9])$" "\\1")
list(POP_FRONT brusko_time_parts brusko_hour brusko_minute brusko_second brusko_offset_hours
               brusko_offset_minutes)
list(FIND brusko_months ${brusko_month_name} brusko_month)
if(brusko_month EQUAL -1)
  message(FATAL_ERROR "debian/changelog: no month called ${brusko_month_name}")
endif()
math(EXPR brusko_month "${brusko_month} + 1")

# Days since 1970-01-01 of a date in the proleptic Gregorian calendar, counted in eras
# of 400 years that begin on 1 March, so the leap day falls at the end of each year.
set(y ${brusko_year})
if(brusko_month LESS_EQUAL 2)
  math(EXPR y "${y} - 1")
  math(EXPR shifted_month "${brusko_month} + 9")
else()
  math(EXPR shifted_month "${brusko_month} - 3")
endif()
math(EXPR era "${y} / 400")
math(EXPR year_of_era "${y} - ${era} * 400")
math(EXPR day_of_year "(153 * ${shifted_month} + 2) / 5 + ${brusko_day} - 1")
math(EXPR day_of_era
     "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR brusko_days "${era} * 146097 + ${day_of_era} - 719468")
math(EXPR brusko_offset "(${brusko_offset_hours} * 60 + ${brusko_offset_minutes}) * 60")
math(EXPR brusko_entry_epoch
     "${brusko_days} * 86400 + ${brusko_hour} * 3600 + ${brusko_minute} * 60 + ${brusko_second} ${brusko_offset_sign} -${brusko_offset}")

if(DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
  set(BRUSKO_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  set(BRUSKO_SOURCE_DATE_EPOCH ${brusko_entry_epoch})
endif()
string(LENGTH "${brusko_day}" brusko_day_length)
if(brusko_day_length EQUAL 1)
  set(brusko_day "0${brusko_day}")
endif()
if(brusko_month LESS 10)
  set(brusko_month "0${brusko_month}")
endif()
set(BRUSKO_RELEASE_DATE "${brusko_year}-${brusko_month}-${brusko_day}")
