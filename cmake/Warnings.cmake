# Warnings and sanitizer flags shared by every target of ours.
add_library(tavelquin_options INTERFACE)
target_compile_options(tavelquin_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(WIN32)
  # UTF-16 is char16_t in portable code and WCHAR at the API; both must be 16-bit.
  target_compile_definitions(tavelquin_options INTERFACE UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
endif()
if(TAVELQUIN_SANITIZE)
  target_compile_options(tavelquin_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tavelquin_options INTERFACE -fsanitize=address,undefined)
endif()
