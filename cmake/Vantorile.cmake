# Helpers shared by every folder of the build.

# Game sources are UTF-8; every narrow literal lands in the binary as CP932 bytes,
# the encoding the bitmap font, the tables and the saved files use.
function(vantorile_cp932 target)
  target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP932)
endfunction()

# The game's own code: in the sanitizer Debug build it is optimised a little (see the root list).
function(vantorile_game_code target)
  target_compile_options(${target} PRIVATE ${VANTORILE_GAME_OPTIMIZE})
endfunction()

# Adds source files below the current folder to one of the project libraries.
#   vantorile_sources(<target> file...)
function(vantorile_sources target)
  set(files)
  foreach(f ${ARGN})
    list(APPEND files ${CMAKE_CURRENT_SOURCE_DIR}/${f})
  endforeach()
  target_sources(${target} PRIVATE ${files})
endfunction()

# What every test file is compiled with: the game's encoding, its include folders and the
# folders the tests read and write.
function(vantorile_test_settings target)
  vantorile_cp932(${target})
  target_link_libraries(${target} PRIVATE GTest::gtest)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/Source ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE
    VANTORILE_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    VANTORILE_GAME_DIR="${VANTORILE_GAME_DIR}"
    VANTORILE_TEST_TMP_DIR="${CMAKE_BINARY_DIR}/test-tmp")
endfunction()

# One GoogleTest executable registered with CTest, a few suites to a test: a process per
# test costs more than most tests do under the sanitizers, and ctest still runs the tests
# side by side. An executable whose suites are long keeps one suite to a process.
#   vantorile_test(<name> SOURCES file... [LIBS lib...] [TIMEOUT seconds] [PCH header...]
#                  [SUITES_PER_PROCESS n] [SEPARATE file...] [NO_UNITY])
# SEPARATE names files compiled on their own, whose file-scope names would clash with
# another file's in one unit; NO_UNITY compiles every file on its own.
# Tests run from the game folder, so relative data paths resolve as in the game, with
# the headless backend (scripts/test.sh also keeps SDL and OpenAL off real devices); the
# game folder is tidied once they are all done (tests/CMakeLists.txt).
# The suites are listed after each link (cmake/ListTestSuites.cmake) and registered when
# ctest reads the build folder (cmake/AddTestSuites.cmake).
function(vantorile_test name)
  cmake_parse_arguments(T "NO_UNITY" "TIMEOUT;SUITES_PER_PROCESS" "SOURCES;LIBS;PCH;SEPARATE" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  vantorile_test_settings(${name})
  # Under the sanitizers a test file's own code is a small part of its compile: eight files
  # compiled as one unit take about half the time of eight apart.
  if(VANTORILE_UNITY_TESTS AND NOT T_NO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # In a unit of several files GCC takes each file for a header and warns of every test
    # fixture in an anonymous namespace, which in its own file is as it should be.
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    if(T_SEPARATE)
      set_source_files_properties(${T_SEPARATE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endif()
  # The headers nearly every test file reads are precompiled once, by the first test
  # executable, and reused by the others. A precompiled header is only taken by files
  # compiled with the same definitions, so an executable whose libraries add their own
  # (SDL2 adds -D_REENTRANT) names the headers it precompiles for itself.
  if(VANTORILE_PCH)
    get_property(_pch GLOBAL PROPERTY VANTORILE_TEST_PCH)
    if(T_PCH)
      target_precompile_headers(${name} PRIVATE ${T_PCH})
    elseif(_pch)
      target_precompile_headers(${name} REUSE_FROM ${_pch})
    else()
      target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <algorithm> <cstdint> <string> <vector>
        ${CMAKE_SOURCE_DIR}/Source/screen/screen_stage.h)
      set_property(GLOBAL PROPERTY VANTORILE_TEST_PCH ${name})
    endif()
  endif()

  set(_suites_dir ${CMAKE_BINARY_DIR}/test-suites)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 VANTORILE_BACKEND=headless
      ${CMAKE_COMMAND} -D TEST_BINARY=$<TARGET_FILE:${name}> -D SUITES_FILE=${_suites_dir}/${name}.suites
      -D WORKING_DIR=${VANTORILE_GAME_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/ListTestSuites.cmake
    BYPRODUCTS ${_suites_dir}/${name}.suites
    VERBATIM)

  set(_timeout)
  if(T_TIMEOUT)
    set(_timeout TIMEOUT ${T_TIMEOUT})
  endif()
  set(_per ${VANTORILE_SUITES_PER_PROCESS})
  if(T_SUITES_PER_PROCESS)
    set(_per ${T_SUITES_PER_PROCESS})
  endif()
  set(_include ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.cmake)
  file(GENERATE OUTPUT ${_include} CONTENT
"include([[${CMAKE_SOURCE_DIR}/cmake/AddTestSuites.cmake]])
include([[${_suites_dir}/executables.cmake]])
vantorile_add_suites(NAME ${name} BINARY [[$<TARGET_FILE:${name}>]] SUITES_DIR [[${_suites_dir}]]
  EXECUTABLES \${vantorile_test_executables} WORKING_DIRECTORY [[${VANTORILE_GAME_DIR}]] ${_timeout}
  SUITES_PER_PROCESS ${_per} FIXTURE vantorile_game_folder
  ENVIRONMENT VANTORILE_BACKEND=headless)
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_include})

  # Every executable's suites are known once the whole build folder is configured.
  get_property(_names GLOBAL PROPERTY VANTORILE_TEST_EXECUTABLES)
  if(NOT _names)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vantorile_write_test_executables)
  endif()
  set_property(GLOBAL APPEND PROPERTY VANTORILE_TEST_EXECUTABLES ${name})
endfunction()

function(vantorile_write_test_executables)
  get_property(_names GLOBAL PROPERTY VANTORILE_TEST_EXECUTABLES)
  set(_file ${CMAKE_BINARY_DIR}/test-suites/executables.cmake)
  set(_content "set(vantorile_test_executables ${_names})\n")
  if(EXISTS ${_file})
    file(READ ${_file} _old)
    if(_old STREQUAL _content)
      return()
    endif()
  endif()
  file(WRITE ${_file} "${_content}")
endfunction()
