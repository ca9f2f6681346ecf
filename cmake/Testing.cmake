# tavelquin_add_test(name SOURCES ... LIBS ...): one GoogleTest program, its
# cases listed through CTest (under wine64 in Windows builds).
if(WIN32)
  find_package(GTest CONFIG REQUIRED PATHS "${TAVELQUIN_DEPS_PREFIX}/gtest-${TAVELQUIN_TRIPLE}" NO_DEFAULT_PATH)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)
include(${CMAKE_CURRENT_LIST_DIR}/TestPackages.cmake)

function(tavelquin_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main tavelquin_options)
  target_compile_definitions(${name} PRIVATE TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
                                             TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       PROPERTIES TIMEOUT 300)
endfunction()

# tavelquin_add_program_test(name SOURCES ... LIBS ...): a GoogleTest program
# for tests that drive Windows programs. Each case runs under wine64 in a
# private prefix of its own (cmake/wine-run-private.sh: Windows 10, or the
# version its name asks for), with a display, the window driver, the test
# support library and the helper programs of tests/programs.
function(tavelquin_add_program_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support windriver GTest::gtest GTest::gtest_main
                                        tavelquin_options)
  target_compile_definitions(${name} PRIVATE TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
                                             TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  add_dependencies(${name} dialogapp exitwith recorder)
  set_target_properties(${name} PROPERTIES
                        CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine-run-private.sh)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       PROPERTIES TIMEOUT 300)
endfunction()
