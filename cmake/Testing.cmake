# tavelquin_add_test(name SOURCES ... LIBS ...): one GoogleTest program, its
# cases listed through CTest (under wine64 in Windows builds).
if(WIN32)
  find_package(GTest CONFIG REQUIRED PATHS "${TAVELQUIN_DEPS_PREFIX}/gtest-${TAVELQUIN_TRIPLE}" NO_DEFAULT_PATH)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

function(tavelquin_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main tavelquin_options)
  target_compile_definitions(${name} PRIVATE TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
                                             TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
                       PROPERTIES TIMEOUT 300)
endfunction()
