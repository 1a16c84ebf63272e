# Fails when a file of the UI writes the model: a person's action changes the game through a routine of the
# core (rules/commits/), as the computer's and a replayed one do, and the window only chooses and shows. A
# model write is a call, from a file under src/ui, of one of the model's writing routines:
#   - a setter of a model object (every `set_...` that the headers of src/core/model declare),
#   - a map layer's writers (`put`, `write`, `write_cells` on a `..._map`),
#   - the engine's writers of the unit map, the tile holders and the HQ lists (`add_unit`, `remove_unit`,
#     `put_unit`, `write_tile_holders`, `update_hq_attached_unit_list_with_new_unit_position`,
#     `clear_hq_attached_unit_list_of_old_unit_position`),
#   - the core's placing steps (`place_unit_and_update_fog`, `remove_unit_and_clear_fog`, `UnitMapWalk`) and
#     the window's old wrappers of them (`add_unit_and_update_fog_of_war_map`,
#     `remove_unit_and_update_fog_of_war_map`).
# Each offence is named before anything is compiled.
#
#   cmake -DSOURCE_DIR=<folder holding src/> -P check_model_writes.cmake
cmake_policy(SET CMP0007 NEW)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_model_writes: SOURCE_DIR is not set")
endif()

# The model's setters, read from its headers.
file(GLOB model_headers ${SOURCE_DIR}/src/core/model/*.h)
set(setters)
foreach(header ${model_headers})
  file(STRINGS ${header} declarations REGEX "void[ \t]+set_[A-Za-z_0-9]+[ \t]*\\(")
  foreach(line ${declarations})
    string(REGEX MATCH "set_[A-Za-z_0-9]+" setter "${line}")
    list(APPEND setters ${setter})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES setters)

set(writers add_unit remove_unit put_unit write_tile_holders update_hq_attached_unit_list_with_new_unit_position
    clear_hq_attached_unit_list_of_old_unit_position place_unit_and_update_fog remove_unit_and_clear_fog
    UnitMapWalk add_unit_and_update_fog_of_war_map remove_unit_and_update_fog_of_war_map)
string(JOIN "|" writer_pattern ${writers})
set(patterns "(^|[^A-Za-z_0-9])(${writer_pattern})[ \t]*[({]" "_map[ \t]*\\.[ \t]*(put|write|write_cells)[ \t]*\\(")
if(setters)
  string(JOIN "|" setter_pattern ${setters})
  list(APPEND patterns "(->|\\.)[ \t]*(${setter_pattern})[ \t]*\\(")
endif()
string(JOIN "|" any_write ${patterns})

file(GLOB_RECURSE ui_files ${SOURCE_DIR}/src/ui/*.h ${SOURCE_DIR}/src/ui/*.cpp)
set(offences)
foreach(path ${ui_files})
  file(READ ${path} text)
  if(NOT text MATCHES "${any_write}")
    continue()
  endif()
  # One list element a line: semicolons and square brackets, which a CMake list reads, become harmless.
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  foreach(line ${lines})
    if(line MATCHES "^[ \t]*//" OR NOT line MATCHES "${any_write}")
      continue()
    endif()
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${path})
    string(STRIP "${line}" line)
    list(APPEND offences "${relative}: ${line}")
  endforeach()
endforeach()

if(offences)
  list(LENGTH offences count)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "The UI writes the model (${count}):\n  ${text}")
endif()
