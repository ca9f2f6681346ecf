# Checks QORVEN64.dll's import and export tables with objdump -p: it imports
# only system DLLs (the runtime is linked in), and it exports exactly the
# fifteen speller names, undecorated, at ordinals 20 to 34.
# Usage: cmake -DOBJDUMP=<objdump> -DDLL=<QORVEN64.dll> -P check_qorven_tables.cmake
execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${DLL}")
endif()

string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "no import table found in ${DLL}")
endif()
foreach(line IN LISTS imports)
  string(REGEX REPLACE "DLL Name: " "" name "${line}")
  string(TOLOWER "${name}" lower)
  if(NOT lower MATCHES "^(kernel32|msvcrt|ucrtbase|ntdll|shell32|user32|advapi32|api-ms-win-[a-z0-9-]+)\\.dll$")
    message(FATAL_ERROR "QORVEN64.dll imports ${name}, which is no system DLL")
  endif()
endforeach()

string(REGEX MATCH "Ordinal Base[ \t]+([0-9]+)" unused "${dump}")
if(NOT CMAKE_MATCH_1 EQUAL 20)
  message(FATAL_ERROR "export ordinal base is '${CMAKE_MATCH_1}', not 20")
endif()
string(REGEX MATCHALL "\\+base\\[ *[0-9]+\\]" ordinals "${dump}")
list(LENGTH ordinals ordinalCount)
if(NOT ordinalCount EQUAL 15)
  message(FATAL_ERROR "${ordinalCount} exported ordinals, not 15")
endif()

# In ordinal order: the name table gives each name's ordinal less the base.
set(byOrdinal SpellerVersion SpellerInit SpellerTerminate SpellerOpenLex SpellerCloseLex SpellerSetOptions
              SpellerGetOptions SpellerCheck SpellerAddUdr SpellerAddChangeUdr SpellerDelUdr SpellerClearUdr
              SpellerGetSizeUdr SpellerGetListUdr SpellerBuiltinUdr)
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)+" nameTable "${dump}")
string(REGEX MATCHALL "\\[ *[0-9]+\\] [A-Za-z_][A-Za-z0-9_@]*" entries "${nameTable}")
list(LENGTH entries nameCount)
if(NOT nameCount EQUAL 15)
  message(FATAL_ERROR "${nameCount} exported names, not 15")
endif()
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\\[ *([0-9]+)\\] (.*)$" "\\1;\\2" pair "${entry}")
  list(GET pair 0 index)
  list(GET pair 1 name)
  list(GET byOrdinal ${index} expected)
  if(NOT name STREQUAL expected)
    math(EXPR ordinal "${index} + 20")
    message(FATAL_ERROR "ordinal ${ordinal} is exported as '${name}', not '${expected}'")
  endif()
endforeach()
message(STATUS "QORVEN64.dll imports ${imports}; exports the fifteen names at ordinals 20 to 34")
