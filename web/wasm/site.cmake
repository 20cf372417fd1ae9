# The site in ${CMAKE_BINARY_DIR}/site: see make_site.sh.
# Two native tools of the main build: the page's markup from the layout, and the icons.
set(BUTTERFLIES_MAKE_PAGE "" CACHE FILEPATH "The native build's make_page")
set(BUTTERFLIES_MAKE_ICONS "" CACHE FILEPATH "The native build's make_icons")
foreach(tool BUTTERFLIES_MAKE_PAGE BUTTERFLIES_MAKE_ICONS)
  if(NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "${tool} must name the native tool (scripts/web sets it)")
  endif()
endforeach()

set(page ${CMAKE_CURRENT_SOURCE_DIR}/../page)
set(site ${CMAKE_BINARY_DIR}/site)
file(GLOB page_files CONFIGURE_DEPENDS ${page}/*)
add_custom_command(OUTPUT ${site}/sw.js
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/make_site.sh ${site} ${page} ${BUTTERFLIES_MAKE_PAGE} ${BUTTERFLIES_MAKE_ICONS}
    $<TARGET_FILE:butterflies> $<TARGET_FILE_DIR:butterflies>/butterflies.wasm
    ${BUTTERFLIES_CAPTION_FONT} ${BUTTERFLIES_CAPTION_FONT_LICENCE}
  DEPENDS butterflies ${page_files} ${CMAKE_CURRENT_SOURCE_DIR}/make_site.sh
    ${CMAKE_CURRENT_SOURCE_DIR}/stamp_site.sh
    ${BUTTERFLIES_MAKE_PAGE} ${BUTTERFLIES_MAKE_ICONS}
  COMMENT "Assembling the site"
  VERBATIM)
add_custom_target(site ALL DEPENDS ${site}/sw.js)
