# LEX archives made at build time by tools/make-lex-fixtures.sh (7zz runs on
# the build machine, also for the Windows builds), for the tests and as the
# fuzzers' seeds.
function(tavelquin_lex_fixtures target folder)
  add_custom_command(OUTPUT ${folder}/.made
    COMMAND bash ${PROJECT_SOURCE_DIR}/tools/make-lex-fixtures.sh ${folder}
    COMMAND ${CMAKE_COMMAND} -E touch ${folder}/.made
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/make-lex-fixtures.sh
    COMMENT "LEX fixtures in ${folder}" VERBATIM)
  add_custom_target(${target} DEPENDS ${folder}/.made)
endfunction()
