# Fails when a file of the core includes a header of the UI: the rules, the model and support never draw,
# wait or play a sound, so they have no business with the window, dialogs, sound, shell, the window-side
# turn handlers or the computer's window-side passes. The core's include root already keeps such a file from
# compiling; this check names every offence at once, before anything is compiled.
#
#   cmake -DSOURCE_DIR=<folder holding src/> -P check_layers.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: SOURCE_DIR is not set")
endif()

# The include prefixes of the UI's folders (src/ui/...). The turn's rules and the computer's passes move
# into the core's folders of the same names: an include that names a file of the core is the core's own.
set(ui_folders window dialogs sound shell rules/turn ai/passes)
string(JOIN "|" ui_pattern ${ui_folders})
file(GLOB_RECURSE core_files ${SOURCE_DIR}/src/core/*.h ${SOURCE_DIR}/src/core/*.cpp)

set(offences)
foreach(path ${core_files})
  file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](${ui_pattern})/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" included "${line}")
    if(EXISTS ${SOURCE_DIR}/src/core/${included})
      continue()
    endif()
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${path})
    string(STRIP "${line}" line)
    list(APPEND offences "${relative}: ${line}")
  endforeach()
endforeach()

if(offences)
  list(JOIN offences "\n  " text)
  message(FATAL_ERROR "The core includes UI headers:\n  ${text}")
endif()
