# Test programs of a Windows build run under Wine, one Wine start per program: every test case
# in its own Wine start would take minutes. Wine tests share one prefix in the build tree and
# take turns in it, since one wineserver serves a prefix.
set(BUTTERFLIES_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
set(BUTTERFLIES_WINE_RUN ${PROJECT_SOURCE_DIR}/windows/tests/wine_run.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR bash ${BUTTERFLIES_WINE_RUN})

# Makes the prefix once per test run, before any test that needs it.
add_test(NAME wine_prefix COMMAND bash ${BUTTERFLIES_WINE_RUN} --init)
set_tests_properties(wine_prefix PROPERTIES
  FIXTURES_SETUP wine LABELS "windows;wine" RESOURCE_LOCK wineprefix TIMEOUT 120
  ENVIRONMENT "WINEPREFIX=${BUTTERFLIES_WINEPREFIX}")

# Marks test NAME as a Wine test: the prefix, its turn in it, the label a packager skips.
function(butterflies_wine_test name)
  cmake_parse_arguments(arg "" "" "LABELS" ${ARGN})
  set_tests_properties(${name} PROPERTIES
    FIXTURES_REQUIRED wine RESOURCE_LOCK wineprefix LABELS "windows;wine;${arg_LABELS}"
    ENVIRONMENT "WINEPREFIX=${BUTTERFLIES_WINEPREFIX}")
endfunction()

# Registers the GoogleTest program TARGET as one test: the whole program in one Wine start.
# Timeouts are generous for Wine.
function(butterflies_wine_gtest target)
  cmake_parse_arguments(arg "" "" "LABELS" ${ARGN})
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
  set_tests_properties(${target} PROPERTIES TIMEOUT 600)
  butterflies_wine_test(${target} LABELS ${arg_LABELS})
endfunction()
