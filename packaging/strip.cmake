# Run by CPack on the staged files before packing: strips the executable as Debian's own
# packages are stripped, symbols and the toolchain's notes and comments alike.
file(GLOB_RECURSE executables "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
if(NOT executables)
  message(FATAL_ERROR "nothing to strip under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(exe IN LISTS executables)
  execute_process(
    COMMAND "${CPACK_BUTTERFLIES_STRIP}" --remove-section=.comment --remove-section=.note
            --strip-unneeded "${exe}"
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
