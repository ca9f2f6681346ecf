# libFuzzer builds (the fuzz preset, clang). Every library, the LZMA SDK too,
# gets coverage and AddressSanitizer; our own code also the
# UndefinedBehaviorSanitizer (the SDK reads unaligned words on purpose).
add_compile_options(-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
add_link_options(-fsanitize=address)
target_compile_options(tavelquin_options INTERFACE -fsanitize=undefined -fno-sanitize-recover=undefined)
target_link_options(tavelquin_options INTERFACE -fsanitize=undefined)
