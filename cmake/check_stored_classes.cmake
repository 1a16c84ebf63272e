# Fails when a stored class of the game (a class with QVK_STORED_CLASS under src/) is missing from the one list
# of stored classes, model/stored_classes.cpp: the reader would not know it by its stored name.
#
#   cmake -DSOURCE_DIR=<folder holding src/> -P check_stored_classes.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_stored_classes: SOURCE_DIR is not set")
endif()

file(READ ${SOURCE_DIR}/src/core/model/stored_classes.cpp listed)
file(GLOB_RECURSE headers ${SOURCE_DIR}/src/*.h)
set(missing)
foreach(path ${headers})
  file(STRINGS ${path} declarations REGEX "^[ \t]*QVK_STORED_CLASS\\([A-Za-z0-9_]+\\)")
  foreach(line ${declarations})
    string(REGEX REPLACE "^[ \t]*QVK_STORED_CLASS\\(([A-Za-z0-9_]+)\\).*" "\\1" class "${line}")
    string(FIND "${listed}" "&${class}::description" at)
    if(at EQUAL -1)
      file(RELATIVE_PATH relative ${SOURCE_DIR} ${path})
      list(APPEND missing "${relative}: ${class}")
    endif()
  endforeach()
endforeach()

if(missing)
  string(JOIN "\n  " text ${missing})
  message(FATAL_ERROR "Stored classes missing from src/core/model/stored_classes.cpp:\n  ${text}")
endif()
message(STATUS "Every stored class is listed in src/core/model/stored_classes.cpp")
