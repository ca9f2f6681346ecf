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
  # A main lexicon that scripts/make-lex.sh makes from a word list in Unicode's
  # NFC, the form Greek word lists are published in.
  set(nfc_words ${CMAKE_CURRENT_LIST_DIR}/nfc_words.txt)
  set(nfc_lex ${CMAKE_CURRENT_BINARY_DIR}/nfc-lex/NFC.LEX)
  add_custom_command(OUTPUT ${nfc_lex}
    COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/make-lex.sh ${nfc_words} ${nfc_lex} UTF-8
    DEPENDS ${nfc_words} ${PROJECT_SOURCE_DIR}/scripts/make-lex.sh ${PROJECT_SOURCE_DIR}/engine/greek_tonos_oxia.txt
    VERBATIM)
  add_custom_target(greek_nfc_lex DEPENDS ${nfc_lex})
  target_compile_definitions(greek_dll_tests PRIVATE
    GREEK_DLL_PATH="$<TARGET_FILE:TALVIK64T>"
    GREEK_TEST_LEX="${CMAKE_BINARY_DIR}/tests/spell-gr/greek-lex/main.LEX"
    GREEK_NFC_WORDS="${nfc_words}" GREEK_NFC_LEX="${nfc_lex}")
  add_dependencies(greek_dll_tests TALVIK64T greek_lex_fixtures greek_nfc_lex)
endif()
