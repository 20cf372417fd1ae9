# Writes OUTPUT with the date the Windows packages give their files, in seconds since 1970,
# as reproducible builds date them: SOURCE_DATE_EPOCH when it is set; else the last commit's
# time when SOURCE is a git checkout of its own; else the date of CHANGELOG's newest entry,
# the day this version was released (a tree unpacked from an archive has no history).
# OUTPUT is rewritten only when the date changes, so the packages are packed again only then.
# Usage: cmake -DSOURCE=DIR -DCHANGELOG=FILE -DOUTPUT=FILE -P source_date.cmake
foreach(arg SOURCE CHANGELOG OUTPUT)
  if(NOT DEFINED ${arg})
    message(FATAL_ERROR "source_date.cmake needs -D${arg}=...")
  endif()
endforeach()

set(date "$ENV{SOURCE_DATE_EPOCH}")
set(from SOURCE_DATE_EPOCH)
if(date STREQUAL "")
  find_program(git git)
  if(git)
    # Only the tree's own history: a tree unpacked inside another checkout has none.
    execute_process(COMMAND ${git} -C ${SOURCE} rev-parse --show-toplevel
      OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
    file(REAL_PATH "${SOURCE}" source)
    if(NOT failed AND NOT top STREQUAL "")
      file(REAL_PATH "${top}" top)
    endif()
    if(NOT failed AND top STREQUAL source)
      execute_process(COMMAND ${git} -C ${SOURCE} log -1 --format=%ct
        OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      set(from "the last commit")
    endif()
  endif()
endif()
if(date STREQUAL "")
  file(STRINGS ${CHANGELOG} trailer REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT trailer MATCHES "^ -- .*>  (.+)$")
    message(FATAL_ERROR "${CHANGELOG}: no dated maintainer line")
  endif()
  execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%s
    OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(from "${CHANGELOG}")
endif()

# Zip archives and cabinets hold no date before 1980.
if(NOT date MATCHES "^[0-9]+$" OR date LESS 315532800)
  message(FATAL_ERROR "The packages' date from ${from} is '${date}', not a time since 1980 in "
    "seconds since 1970")
endif()

# Both formats keep time to two seconds, and zip rounds an odd second up where a cabinet
# rounds it down: an even second is the same in both.
math(EXPR date "${date} - ${date} % 2")

set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL "${date}\n")
  file(WRITE ${OUTPUT} "${date}\n")
endif()
