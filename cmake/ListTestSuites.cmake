# Run after a test executable links (cmake -P): lists its GoogleTest suites into one file,
# a line "<suite> <enabled tests>" each, for cmake/AddTestSuites.cmake to register.
#   -D TEST_BINARY=<executable> -D SUITES_FILE=<output> -D WORKING_DIR=<folder>
# Value- and type-parameterised suites are listed under their instance names
# ("Instance/Suite", "Suite/0"), so each instance runs as its own entry.

execute_process(COMMAND "${TEST_BINARY}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIR}"
  TIMEOUT 60
  RESULT_VARIABLE _result
  OUTPUT_VARIABLE _output
  ERROR_VARIABLE _errors)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "Listing the tests of ${TEST_BINARY} failed (${_result}):\n${_output}\n${_errors}")
endif()

# A suite line starts in column one and ends with '.', maybe followed by "  # TypeParam = ...";
# its tests follow indented by two spaces, maybe with "  # GetParam() = ...". The comments go
# first: parameter values may hold anything, list separators too.
string(REGEX REPLACE "  #[^\n]*" "" _output "${_output}")
string(REGEX REPLACE "[][;\\]" "_" _output "${_output}")
string(REPLACE "\n" ";" _lines "${_output}")
set(_suites)
set(_suite "")
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^([^ ]+)\\.$")
    set(_suite "${CMAKE_MATCH_1}")
    list(APPEND _suites "${_suite}")
    set(_count_${_suite} 0)
  elseif(_suite AND _line MATCHES "^  ([^ ]+)")
    if(NOT CMAKE_MATCH_1 MATCHES "^DISABLED_" AND NOT _suite MATCHES "(^|/)DISABLED_")
      math(EXPR _count_${_suite} "${_count_${_suite}} + 1")
    endif()
  endif()
endforeach()

set(_content "")
foreach(_s IN LISTS _suites)
  string(APPEND _content "${_s} ${_count_${_s}}\n")
endforeach()

# Rewritten only on change, so a relink that keeps the tests leaves the file alone.
set(_old "")
if(EXISTS "${SUITES_FILE}")
  file(READ "${SUITES_FILE}" _old)
endif()
if(NOT _old STREQUAL _content)
  file(WRITE "${SUITES_FILE}" "${_content}")
endif()
