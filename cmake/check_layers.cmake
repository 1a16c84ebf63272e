# Fails when a file of the core includes a header of the UI: the rules, the model and support never draw,
# wait or play a sound, so they have no business with the window, dialogs, sound, shell, the window-side
# turn handlers or the computer's window-side passes.
#
#   cmake -DSOURCE_DIR=<folder holding src/> -P check_layers.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: SOURCE_DIR is not set")
endif()

set(ui_folders window dialogs sound shell rules/turn ai/passes)
set(core_folders support model rules events ai/calculations)

string(JOIN "|" ui_pattern ${ui_folders})
set(core_files)
foreach(folder ${core_folders})
  file(GLOB_RECURSE found ${SOURCE_DIR}/src/${folder}/*.h ${SOURCE_DIR}/src/${folder}/*.cpp)
  list(APPEND core_files ${found})
endforeach()
# rules/turn lies inside rules/ but belongs to the UI.
list(FILTER core_files EXCLUDE REGEX "/src/rules/turn/")

set(offences)
foreach(path ${core_files})
  file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${ui_pattern})/")
  foreach(line ${includes})
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${path})
    string(STRIP "${line}" line)
    list(APPEND offences "${relative}: ${line}")
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "The core includes UI headers:\n  ${text}")
endif()
