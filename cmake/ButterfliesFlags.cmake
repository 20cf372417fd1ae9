# butterflies_flags: the language standard, warnings, sanitizers, hardening and each
# platform's code generation in one place. Every target links it PRIVATE, so none of it
# reaches what links that target. Included by the main build and by the Windows build's
# host tools, which compile the same core with the build machine's compiler.
option(BUTTERFLIES_WERROR "Treat warnings as errors" OFF)
option(BUTTERFLIES_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(BUTTERFLIES_FUZZ "Build the libFuzzer targets (needs clang; turns the sanitizers on)" OFF)

# -std=c++20 rather than gnu++20: the code is meant for every standard compiler.
set(CMAKE_CXX_EXTENSIONS OFF)

add_library(butterflies_flags INTERFACE)
target_compile_features(butterflies_flags INTERFACE cxx_std_20)
target_compile_options(butterflies_flags INTERFACE -Wall -Wextra -Wpedantic
  $<$<BOOL:${BUTTERFLIES_WERROR}>:-Werror>)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # Relocations read-only and bound at start, as Debian links its packages.
  target_link_options(butterflies_flags INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()

if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
  # Statically linked, so the program needs only Windows' own libraries; no time stamp and
  # no path of the build machine in it, so the same sources give the same exe.
  target_link_options(butterflies_flags INTERFACE -static LINKER:--no-insert-timestamp)
  target_compile_options(butterflies_flags INTERFACE
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
endif()

if(EMSCRIPTEN)
  # -O3: -Os makes the batch painter over twice as slow, and -O2 was slower too. The commands
  # catch the count conversion's failure, so exceptions must work: the browser's own wasm
  # exception handling, as emulating them in JS made batches over 1.5x slower. SIMD: the
  # scan converter's loops vectorise. Link-time optimisation inlines the drawing core across
  # its files, which the engine cannot do at run time.
  set(wasm_flags -O3 -flto -fwasm-exceptions -msimd128)
  target_compile_options(butterflies_flags INTERFACE ${wasm_flags})
  target_link_options(butterflies_flags INTERFACE ${wasm_flags} --no-entry
    -sALLOW_MEMORY_GROWTH=1 -sFILESYSTEM=0 -sENVIRONMENT=web -sMODULARIZE=1 -sEXPORT_ES6=1)
endif()

if(BUTTERFLIES_SANITIZE OR BUTTERFLIES_FUZZ)
  # Every finding must stop the run, so nothing may recover.
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
  target_compile_options(butterflies_flags INTERFACE ${sanitizers} -fno-omit-frame-pointer)
  target_link_options(butterflies_flags INTERFACE ${sanitizers})
endif()
if(BUTTERFLIES_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "The fuzz targets need clang: use the fuzz preset")
  endif()
  # Coverage feedback from the libraries under test, not only from the fuzz drivers.
  target_compile_options(butterflies_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()
