# libcurl as scripts/deps-curl.sh installed it: static, plain HTTP only.
if(WIN32)
  set(CURL_PREFIX "${TAVELQUIN_DEPS_PREFIX}/curl-${TAVELQUIN_TRIPLE}")
  if(NOT EXISTS "${CURL_PREFIX}/lib/libcurl.a")
    message(FATAL_ERROR "libcurl not found in ${CURL_PREFIX}: run 'make deps'")
  endif()
  add_library(curl_static STATIC IMPORTED GLOBAL)
  set_target_properties(curl_static PROPERTIES
    IMPORTED_LOCATION "${CURL_PREFIX}/lib/libcurl.a"
    INTERFACE_INCLUDE_DIRECTORIES "${CURL_PREFIX}/include"
    INTERFACE_COMPILE_DEFINITIONS CURL_STATICLIB
    INTERFACE_LINK_LIBRARIES "ws2_32;bcrypt;advapi32;crypt32;winmm")
endif()
