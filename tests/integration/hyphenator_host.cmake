# spellhost drives the real BRUSKA64.dll as the host does: every entry point
# taken by ordinal, each Greek word of a text handed over on its own. The text
# holds a capital-initial word, a word ended by the ano teleia (a separator
# inside the Greek block), Latin letters and a word with two breaks.
if(NOT TARGET BRUSKA64 OR NOT TARGET spellhost)
  return()
endif()

add_test(NAME Spellhost.PrintsTheBreaksOfEachGreekWordOfAText
         COMMAND spellhost --hyphenate Z:$<TARGET_FILE:BRUSKA64> Z:${CMAKE_CURRENT_LIST_DIR}/greek_hyphenation.txt)
set_tests_properties(Spellhost.PrintsTheBreaksOfEachGreekWordOfAText PROPERTIES
  PASS_REGULAR_EXPRESSION "^version: result 0, Tesquinorel quenvarlisk, api 3, numbers 0 2 8\ninit: result 0, id 16\nbreaks 1:7 ἄλ-λος\nbreaks 1:23 ἀλ-λάτ-τειν\nbreaks 2:11 ἀλ-λήλων\nhyphenated [^\n]*: 6 Greek words, 3 with breaks\nterminate: result 0\n$")

# A speller DLL has other exports at the hyphenator's ordinals.
if(TARGET QORVEN64)
  add_test(NAME Spellhost.RefusesADllWhoseOrdinalsAreNotTheHyphenatorsExports
           COMMAND spellhost --hyphenate Z:$<TARGET_FILE:QORVEN64> Z:${CMAKE_CURRENT_LIST_DIR}/greek_hyphenation.txt)
  set_tests_properties(Spellhost.RefusesADllWhoseOrdinalsAreNotTheHyphenatorsExports PROPERTIES
    PASS_REGULAR_EXPRESSION "^spellhost: ordinal 20 is not the export HyphenatorVersion\n$")
endif()
