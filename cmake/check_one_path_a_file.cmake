# Fails when a file path under the core's include root is also a path under the UI's: each rule lives in the
# core once, and a search or a stack trace by path must answer once.
#
#   cmake -DSOURCE_DIR=<folder holding src/> -P check_one_path_a_file.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_one_path_a_file: SOURCE_DIR is not set")
endif()

file(GLOB_RECURSE core_files RELATIVE ${SOURCE_DIR}/src/core ${SOURCE_DIR}/src/core/*)
file(GLOB_RECURSE ui_files RELATIVE ${SOURCE_DIR}/src/ui ${SOURCE_DIR}/src/ui/*)
set(twice)
foreach(path ${ui_files})
  list(FIND core_files ${path} at)
  if(NOT at EQUAL -1)
    list(APPEND twice ${path})
  endif()
endforeach()

if(twice)
  string(JOIN "\n  " text ${twice})
  message(FATAL_ERROR "Paths both in src/core and in src/ui:\n  ${text}")
endif()
message(STATUS "No path stands both in src/core and in src/ui")
