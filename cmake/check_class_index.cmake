# Fails when the index at the head of a class's header names a file that is missing or that defines none of
# the class's routines. The index is the comment before `#pragma once`; every `folder/file.cpp` in it is read
# under src/ui/.
#
#   cmake -DSOURCE_DIR=<folder holding src/> -DHEADER=<header under src/ui/> -DCLASS=<class> -P check_class_index.cmake
if(NOT SOURCE_DIR OR NOT HEADER OR NOT CLASS)
  message(FATAL_ERROR "check_class_index: SOURCE_DIR, HEADER and CLASS must be set")
endif()

file(READ ${SOURCE_DIR}/src/ui/${HEADER} text)
string(FIND "${text}" "#pragma once" head_end)
string(SUBSTRING "${text}" 0 ${head_end} head)
string(REGEX MATCHALL "[a-z_]+/[a-z_/]*[a-z_]+\\.cpp" named "${head}")
list(LENGTH named count)
if(count EQUAL 0)
  message(FATAL_ERROR "${HEADER}: its head names no file of ${CLASS}'s routines")
endif()

set(offences)
foreach(file ${named})
  set(path ${SOURCE_DIR}/src/ui/${file})
  if(NOT EXISTS ${path})
    list(APPEND offences "${file}: named in ${HEADER}, missing")
    continue()
  endif()
  file(READ ${path} body)
  if(NOT body MATCHES "(^|\n)[^\n/]*(^|[^A-Za-z_0-9:])${CLASS}::[a-z_~A-Z]")
    list(APPEND offences "${file}: named in ${HEADER}, defines no routine of ${CLASS}")
  endif()
endforeach()

if(offences)
  string(REPLACE ";" "\n" offences "${offences}")
  message(FATAL_ERROR "${offences}")
endif()
message(STATUS "${HEADER}: the ${count} files of ${CLASS}'s routines are there and define them")
