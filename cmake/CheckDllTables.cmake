# Checks a DLL's tables with objdump -p: it imports only system DLLs (its
# runtime is linked in, since the host loads it with nothing beside it), and
# with INTERFACE it exports exactly that interface's names, undecorated, at
# their ordinals from 20.
# Usage: cmake -DOBJDUMP=<objdump> -DDLL=<file> -DSYSTEM_DLLS=<kernel32|msvcrt|...>
#              [-DINTERFACE=speller|hyphenator] -P CheckDllTables.cmake
# SYSTEM_DLLS: a regular expression alternation of lower-case names without ".dll".
cmake_minimum_required(VERSION 3.25)
get_filename_component(dllName "${DLL}" NAME)

execute_process(COMMAND ${OBJDUMP} -p ${DLL} OUTPUT_VARIABLE dump RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "objdump failed on ${DLL}")
endif()

string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
if(NOT imports)
  message(FATAL_ERROR "no import table found in ${DLL}")
endif()
foreach(line IN LISTS imports)
  string(REPLACE "DLL Name: " "" name "${line}")
  string(STRIP "${name}" name)
  string(TOLOWER "${name}" lower)
  if(NOT lower MATCHES "^(${SYSTEM_DLLS})\\.dll$")
    message(FATAL_ERROR "${dllName} imports ${name}, which is no system DLL")
  endif()
  list(APPEND importNames "${name}")
endforeach()
message(STATUS "${dllName} imports ${importNames}")

if(NOT DEFINED INTERFACE)
  return()
endif()
# In ordinal order: the name table gives each name's ordinal less the base.
if(INTERFACE STREQUAL "speller")
  set(byOrdinal SpellerVersion SpellerInit SpellerTerminate SpellerOpenLex SpellerCloseLex SpellerSetOptions
                SpellerGetOptions SpellerCheck SpellerAddUdr SpellerAddChangeUdr SpellerDelUdr SpellerClearUdr
                SpellerGetSizeUdr SpellerGetListUdr SpellerBuiltinUdr)
elseif(INTERFACE STREQUAL "hyphenator")
  set(byOrdinal HyphenatorVersion HyphenatorInit HyphenatorTerminate HyphenatorOpenLex HyphenatorCloseLex
                HyphenatorSetOptions HyphenatorGetOptions HyphenatorCheck)
else()
  message(FATAL_ERROR "INTERFACE is '${INTERFACE}', neither speller nor hyphenator")
endif()
list(LENGTH byOrdinal count)

string(REGEX MATCH "Ordinal Base[ \t]+([0-9]+)" unused "${dump}")
if(NOT CMAKE_MATCH_1 EQUAL 20)
  message(FATAL_ERROR "export ordinal base is '${CMAKE_MATCH_1}', not 20")
endif()
string(REGEX MATCHALL "\\+base\\[ *[0-9]+\\]" ordinals "${dump}")
list(LENGTH ordinals ordinalCount)
if(NOT ordinalCount EQUAL count)
  message(FATAL_ERROR "${ordinalCount} exported ordinals, not ${count}")
endif()

string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)+" nameTable "${dump}")
string(REGEX MATCHALL "\\[ *[0-9]+\\] [A-Za-z_][A-Za-z0-9_@]*" entries "${nameTable}")
list(LENGTH entries nameCount)
if(NOT nameCount EQUAL count)
  message(FATAL_ERROR "${nameCount} exported names, not ${count}")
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
math(EXPR last "19 + ${count}")
message(STATUS "${dllName} exports the ${count} ${INTERFACE} names at ordinals 20 to ${last}")
