# How the tests are registered with ctest.
include(GoogleTest)

# Registers the GoogleTest program TARGET with ctest, each case as a test of its own, with
# LABELS on each. In a Windows build the programs run under Wine, where one Wine start per
# case would take minutes: there the whole program is one test (WineTests.cmake).
function(butterflies_gtest target)
  cmake_parse_arguments(arg "" "" "LABELS" ${ARGN})
  if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    butterflies_wine_gtest(${target} LABELS ${arg_LABELS})
    return()
  endif()
  set(properties)
  if(arg_LABELS)
    set(properties PROPERTIES LABELS "${arg_LABELS}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 ${properties})
endfunction()
