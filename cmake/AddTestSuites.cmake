# Read by ctest, not by cmake: registers the GoogleTest suites of one executable, from the
# list cmake/ListTestSuites.cmake wrote after it linked. Under the sanitizers a process costs
# more to start than most suites take to run, so a few suites share one process: the test
# is named after them ("SuiteA+SuiteB+SuiteC", so ctest -R still finds each), and a failure
# names its suite in the output. A suite that another test executable also has is named
# "<executable>:<suite>", so that the two stay apart.
#   vantorile_add_suites(NAME n BINARY path SUITES_DIR dir EXECUTABLES names...
#                        WORKING_DIRECTORY dir [SUITES_PER_PROCESS n] [TIMEOUT s]
#                        [FIXTURE name] [ENVIRONMENT vars...])
# FIXTURE names a ctest fixture every test of the executable requires.

function(vantorile_read_suites file out_names out_counts)
  set(_names)
  set(_counts)
  file(STRINGS "${file}" _lines)
  foreach(_line IN LISTS _lines)
    if(_line MATCHES "^([^ ]+) ([0-9]+)$")
      list(APPEND _names "${CMAKE_MATCH_1}")
      list(APPEND _counts "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  set(${out_names} "${_names}" PARENT_SCOPE)
  set(${out_counts} "${_counts}" PARENT_SCOPE)
endfunction()

function(vantorile_test_environment test environment)
  if(environment)
    set_tests_properties("${test}" PROPERTIES ENVIRONMENT "${environment}")
  endif()
endfunction()

function(vantorile_add_suites)
  cmake_parse_arguments(A "" "NAME;BINARY;SUITES_DIR;WORKING_DIRECTORY;TIMEOUT;SUITES_PER_PROCESS;FIXTURE"
    "EXECUTABLES;ENVIRONMENT" ${ARGN})
  set(_own "${A_SUITES_DIR}/${A_NAME}.suites")
  if(NOT EXISTS "${_own}")
    # Not built yet: one entry that fails and says so.
    add_test("${A_NAME}_NOT_BUILT" "${A_NAME}_NOT_BUILT")
    return()
  endif()

  # The suites of the other executables, as far as they are built.
  set(_taken)
  foreach(_other IN LISTS A_EXECUTABLES)
    if(NOT _other STREQUAL A_NAME AND EXISTS "${A_SUITES_DIR}/${_other}.suites")
      vantorile_read_suites("${A_SUITES_DIR}/${_other}.suites" _names _counts)
      list(APPEND _taken ${_names})
    endif()
  endforeach()

  vantorile_read_suites("${_own}" _names _counts)
  list(LENGTH _names _n)
  if(_n EQUAL 0)
    return()
  endif()
  set(_per ${A_SUITES_PER_PROCESS})
  if(NOT _per)
    set(_per 1)
  endif()
  set(_props WORKING_DIRECTORY "${A_WORKING_DIRECTORY}")
  if(A_TIMEOUT)
    list(APPEND _props TIMEOUT "${A_TIMEOUT}")
  endif()
  if(A_FIXTURE)
    list(APPEND _props FIXTURES_REQUIRED "${A_FIXTURE}")
  endif()

  set(_batch)
  set(_filter)
  math(EXPR _last "${_n} - 1")
  foreach(_i RANGE ${_last})
    list(GET _names ${_i} _suite)
    list(GET _counts ${_i} _count)
    set(_test "${_suite}")
    list(FIND _taken "${_suite}" _clash)
    if(_clash GREATER -1)
      set(_test "${A_NAME}:${_suite}")
    endif()
    if(_count EQUAL 0)
      # A suite with only disabled tests shows as such, as a disabled test did before.
      add_test("${_test}" "${A_BINARY}" "--gtest_filter=${_suite}.*")
      set_tests_properties("${_test}" PROPERTIES ${_props} DISABLED TRUE)
      vantorile_test_environment("${_test}" "${A_ENVIRONMENT}")
    else()
      list(APPEND _batch "${_test}")
      list(APPEND _filter "${_suite}.*")
    endif()
    list(LENGTH _batch _size)
    if(_size GREATER_EQUAL _per OR (_i EQUAL _last AND _size GREATER 0))
      list(JOIN _batch "+" _test)
      list(JOIN _filter ":" _filter)
      add_test("${_test}" "${A_BINARY}" "--gtest_filter=${_filter}")
      set_tests_properties("${_test}" PROPERTIES ${_props})
      vantorile_test_environment("${_test}" "${A_ENVIRONMENT}")
      set(_batch)
      set(_filter)
    endif()
  endforeach()
endfunction()
