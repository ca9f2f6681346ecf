# Both speller DLLs on one user dictionary under wine64: in this test program,
# and in two spellhost processes at once.
if(TARGET QORVEN64 AND TARGET TALVIK64T AND TARGET spellhost)
  tavelquin_add_test(user_dictionary_dll_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/user_dictionary_dll_test.cpp
            ${PROJECT_SOURCE_DIR}/tools/spellhost/speller_library.cpp
    LIBS platform)
  target_include_directories(user_dictionary_dll_tests PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(user_dictionary_dll_tests PRIVATE
    QORVEN64_PATH="$<TARGET_FILE:QORVEN64>"
    GREEK_DLL_PATH="$<TARGET_FILE:TALVIK64T>"
    SPELLHOST_PATH="$<TARGET_FILE:spellhost>")
  add_dependencies(user_dictionary_dll_tests QORVEN64 TALVIK64T spellhost)
endif()
