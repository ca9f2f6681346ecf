# The Greek speller DLL: the tables of both builds are checked (system imports
# only, the fifteen names at their ordinals); the 64-bit test build TALVIK64T
# is also loaded under wine64 as the host loads it, every entry point taken
# by ordinal (32-bit code cannot run here).
foreach(greek_dll TALVIK64T TALVIK32)
  if(TARGET ${greek_dll})
    add_test(NAME ${greek_dll}.ExportsTheSpellerAndImportsOnlySystemLibraries
             COMMAND ${CMAKE_COMMAND} -DDLL=$<TARGET_FILE:${greek_dll}> -DOBJDUMP=${CMAKE_OBJDUMP}
                     "-DSYSTEM_DLLS=kernel32|msvcrt|user32|shell32|advapi32|ole32|shlwapi" -DINTERFACE=speller
                     -P ${PROJECT_SOURCE_DIR}/cmake/CheckDllTables.cmake)
  endif()
endforeach()

if(TARGET TALVIK64T)
  tavelquin_add_test(greek_dll_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/greek_dll_test.cpp ${PROJECT_SOURCE_DIR}/tools/spellhost/speller_library.cpp
    LIBS platform)
  target_include_directories(greek_dll_tests PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(greek_dll_tests PRIVATE
    GREEK_DLL_PATH="$<TARGET_FILE:TALVIK64T>"
    GREEK_TEST_LEX="${CMAKE_BINARY_DIR}/tests/spell-gr/greek-lex/main.LEX")
  add_dependencies(greek_dll_tests TALVIK64T greek_lex_fixtures)
endif()
