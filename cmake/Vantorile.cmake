# Helpers shared by every folder of the build.

# Game sources are UTF-8; every narrow literal lands in the binary as CP932 bytes,
# the encoding the bitmap font, the tables and the saved files use.
function(vantorile_cp932 target)
  target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=CP932)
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

# One GoogleTest executable registered with CTest.
#   vantorile_test(<name> SOURCES file... [LIBS lib...] [TIMEOUT seconds])
# Tests run from the game folder, so relative data paths resolve as in the game, with
# the headless backend (scripts/test.sh also keeps SDL and OpenAL off real devices).
function(vantorile_test name)
  cmake_parse_arguments(T "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  vantorile_cp932(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/Source ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    VANTORILE_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    VANTORILE_GAME_DIR="${VANTORILE_GAME_DIR}"
    VANTORILE_TEST_TMP_DIR="${CMAKE_BINARY_DIR}/test-tmp")
  set(_props ENVIRONMENT "VANTORILE_BACKEND=headless")
  if(T_TIMEOUT)
    list(APPEND _props TIMEOUT ${T_TIMEOUT})
  endif()
  gtest_discover_tests(${name} WORKING_DIRECTORY ${VANTORILE_GAME_DIR} DISCOVERY_TIMEOUT 60 PROPERTIES ${_props})
endfunction()
