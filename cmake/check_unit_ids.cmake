# Fails when a file under src/ compares a unit's id with a bare number (`unit->id == 21`, `u.id >= 11`): the
# unit types have names (UnitIdConstants) and the questions about them ("is it an aircraft?", "does it sail?")
# have one answer, model/unit_kinds.h. Resources and plans have ids of their own and are let through.
# The same for the menus' command ids (MenuCommandIds): a `command_id` compared with a bare number, or a menu
# item added, greyed, checked or asked for, or a command sent, by a bare number.
# And the country ids: the sea, neutral and the ranges of majors and minors have names (CountryIdConstants,
# is_major_country_id, ...), an event's condition naming no country is any_country_id; and a country's
# activation is compared with a number only as the state of war, Country::at_war (is_at_war()); and a cell in
# no weather zone is no_weather_zone.
#
#   cmake -DSOURCE_DIR=<folder holding src/> -P check_unit_ids.cmake
cmake_policy(SET CMP0007 NEW)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_unit_ids: SOURCE_DIR is not set")
endif()

set(operator "(==|!=|>=|<=|<|>)")
# `x.id == 21` or `x->id == 21`, and the same written the other way round.
set(member_first "[A-Za-z_][A-Za-z_0-9]*(->|\\.)id[ \t]*${operator}[ \t]*[0-9]")
set(number_first "[0-9][ \t]*${operator}[ \t]*[A-Za-z_][A-Za-z_0-9]*(->|\\.)id([^A-Za-z_0-9]|$)")
# Variables that hold a unit's type by name.
set(named_variable "(^|[^A-Za-z_0-9])(unit_id|unit_type|unit_type_id|attacker_id|defender_id)[ \t]*${operator}[ \t]*[0-9]")
# Command ids: compared by a variable that holds one, or given to a menu or the command handler.
set(bare_command "[^A-Za-z_0-9]command_id[ \t]*${operator}[ \t]*[0-9]|(append_string|enable_item|check_item|menu_state|on_menu_command)\\([ \t]*[0-9]")
# Country ids compared with a bare number (either way round), and an activation tested for equality with one.
set(country_holder "(country_id|control_id|occupier_id|parent_id|owner_id)")
set(bare_country "(^|[^A-Za-z_0-9])${country_holder}[ \t]*${operator}[ \t]*[0-9]")
set(bare_country_after "(^|[^A-Za-z_0-9])[0-9]+[ \t]*${operator}[ \t]*([A-Za-z_][A-Za-z_0-9]*(->|\\.))?${country_holder}([^A-Za-z_0-9]|$)")
set(bare_activation "activation[ \t]*(==|!=)[ \t]*[0-9]")
# A cell's weather zone tested for equality with a bare number.
set(bare_zone "(^|[^A-Za-z_0-9])(zone|zone_number)[ \t]*(==|!=)[ \t]*[0-9]|weather_map\\.item\\([^)]*\\)[ \t]*(==|!=)[ \t]*[0-9]")
# The forms refused whoever holds the number, one expression each (a CMake expression holds few groups).
set(always_bare "${named_variable}" "${bare_command}" "${bare_country}" "${bare_country_after}" "${bare_activation}"
    "${bare_zone}")
function(matches_always_bare variable answer)
  foreach(pattern ${always_bare})
    if(${variable} MATCHES "${pattern}")
      set(${answer} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${answer} FALSE PARENT_SCOPE)
endfunction()
# Holders of other ids: resources (ports, cities, ...) and the computer's plans.
set(other_ids "^(r|resource|[A-Za-z_0-9]*_resource|plan|plan_|[A-Za-z_0-9]*_plan)$")

file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(offences)
foreach(path ${sources})
  # One list element a line: semicolons and square brackets, which a CMake list reads, become harmless.
  file(READ ${path} text)
  matches_always_bare(text file_bare)
  if(NOT text MATCHES "${member_first}|${number_first}" AND NOT file_bare)
    continue()
  endif()
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line ${lines})
    matches_always_bare(line bare)
    if(NOT line MATCHES "${member_first}|${number_first}" AND NOT bare)
      continue()
    endif()
    if(line MATCHES "^[ \t]*//")
      continue()
    endif()
    string(REGEX MATCHALL "${member_first}|${number_first}" comparisons "${line}")
    foreach(comparison ${comparisons})
      string(REGEX MATCH "[A-Za-z_][A-Za-z_0-9]*(->|\\.)id" member "${comparison}")
      string(REGEX REPLACE "(->|\\.)id$" "" holder "${member}")
      if(NOT holder MATCHES "${other_ids}")
        set(bare TRUE)
      endif()
    endforeach()
    if(bare)
      file(RELATIVE_PATH relative ${SOURCE_DIR} ${path})
      string(STRIP "${line}" line)
      list(APPEND offences "${relative}: ${line}")
    endif()
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "Unit, command or country ids or activations compared with bare numbers (use UnitIdConstants, model/unit_kinds.h, MenuCommandIds, CountryIdConstants, any_country_id, Country::at_war or no_weather_zone):\n  ${text}")
endif()
