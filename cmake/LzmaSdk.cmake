# The LZMA SDK's 7z reader, compiled from Debian's source package as installed
# by scripts/deps-lzma-sdk.sh. Its files are used as they are.
set(LZMA_SDK_DIR "${TAVELQUIN_DEPS_PREFIX}/lzma-sdk/C")
if(NOT EXISTS "${LZMA_SDK_DIR}/7zArcIn.c")
  message(FATAL_ERROR "LZMA SDK not found in ${LZMA_SDK_DIR}: run 'make deps'")
endif()
set(LZMA_SDK_SOURCES 7zArcIn.c 7zBuf.c 7zCrc.c 7zCrcOpt.c 7zDec.c 7zStream.c Bcj2.c Bra.c
    Bra86.c BraIA64.c CpuArch.c Delta.c Lzma2Dec.c LzmaDec.c)
list(TRANSFORM LZMA_SDK_SOURCES PREPEND "${LZMA_SDK_DIR}/")
add_library(lzmasdk STATIC ${LZMA_SDK_SOURCES})
target_include_directories(lzmasdk SYSTEM PUBLIC "${LZMA_SDK_DIR}")
# 7zDec.c tests Z7_PPMD_SUPPORT with #ifdef: leaving it undefined keeps PPMd out.
set_target_properties(lzmasdk PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_compile_options(lzmasdk PRIVATE -w)
