# How the tests are registered with ctest.
include(GoogleTest)

# Registers the GoogleTest program TARGET with ctest, each case as a test of its own, with
# LABELS on each. A parameterised case is named by its parameter as PrintTo shows it, or,
# with NO_PRETTY_VALUES, by what its test's name generator gives alone. In a Windows build
# the programs run under Wine, where one Wine start per case would take minutes: there the
# whole program is one test (WineTests.cmake).
function(butterflies_gtest target)
  cmake_parse_arguments(arg "NO_PRETTY_VALUES" "" "LABELS" ${ARGN})
  if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    butterflies_wine_gtest(${target} LABELS ${arg_LABELS})
    return()
  endif()
  set(properties)
  if(arg_NO_PRETTY_VALUES)
    list(APPEND properties NO_PRETTY_VALUES)
  endif()
  if(arg_LABELS)
    list(APPEND properties PROPERTIES LABELS "${arg_LABELS}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 ${properties})
endfunction()
