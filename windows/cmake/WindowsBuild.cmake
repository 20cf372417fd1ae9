# A build for 64-bit Windows: the core, the rules and the Win32 window, statically linked so
# the program needs only Windows' own libraries; tests run under Wine. The Qt parts stay out.
enable_language(RC)
set(BUTTERFLIES_APP OFF)
set(BUTTERFLIES_BENCH OFF)
set(BUTTERFLIES_FUZZ OFF)

# Static linking and the rest of the code generation: cmake/ButterfliesFlags.cmake.

# GoogleTest from Debian's sources, built with the cross compiler.
set(BUTTERFLIES_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source tree")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${BUTTERFLIES_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

include(${CMAKE_CURRENT_LIST_DIR}/WineTests.cmake)
