# Fails when a test of the build folder has no label: `ctest -L unit -LE slow` and the other subsets would
# pass it over unseen. Every test ctest knows counts, the discovered test programs' tests included: a test
# with no label is the one test that excluding every label (`-LE .`) leaves.
#
#   cmake -DBUILD_DIR=<build folder> -DCTEST=<ctest> -P check_test_labels.cmake
if(NOT BUILD_DIR OR NOT CTEST)
  message(FATAL_ERROR "check_test_labels: BUILD_DIR and CTEST must be set")
endif()

execute_process(COMMAND ${CTEST} -N -LE . WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE unlabelled
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "check_test_labels: ctest could not list the tests of ${BUILD_DIR}")
endif()
if(NOT unlabelled MATCHES "Total Tests: 0")
  message(FATAL_ERROR "tests without a label:\n${unlabelled}")
endif()
execute_process(COMMAND ${CTEST} -N WORKING_DIRECTORY ${BUILD_DIR} OUTPUT_VARIABLE all)
if(all MATCHES "Total Tests: 0")
  message(FATAL_ERROR "check_test_labels: ${BUILD_DIR} lists no test")
endif()
string(REGEX MATCH "Total Tests: [0-9]+" total "${all}")
message(STATUS "${total}, each labelled")
