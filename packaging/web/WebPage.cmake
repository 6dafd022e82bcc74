# The web page: index.html (from shell.html) with the game's wasm and js, and index.data with
# the pictures and the labels' font, as the page sees them:
#   /game/...          the assets folder's pictures
#   /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
set_target_properties(scoop-studio PROPERTIES OUTPUT_NAME index SUFFIX ".html")
target_compile_definitions(scoop-studio PRIVATE SCOOP_BUILD_DATA_DIR="/game")
set(SCOOP_WEB_FONT /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf)
if(NOT EXISTS ${SCOOP_WEB_FONT})
  message(FATAL_ERROR "${SCOOP_WEB_FONT} is missing (install fonts-quicksand)")
endif()
# SHELL: keeps each repeated --preload-file (CMake would merge repeated options).
set(SCOOP_WEB_PRELOAD "SHELL:--preload-file ${SCOOP_WEB_FONT}@${SCOOP_WEB_FONT}")
# The translations' catalogues, where the page's game looks for them (/locale).
list(APPEND SCOOP_WEB_PRELOAD "SHELL:--preload-file ${SCOOP_LOCALE_DIR}@/locale")
file(GLOB SCOOP_WEB_ART_FOLDERS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/assets/*)
set(SCOOP_WEB_ART)
foreach(folder ${SCOOP_WEB_ART_FOLDERS})
  if(IS_DIRECTORY ${folder})
    get_filename_component(name ${folder} NAME)
    list(APPEND SCOOP_WEB_PRELOAD "SHELL:--preload-file ${folder}@/game/${name}")
    file(GLOB_RECURSE art CONFIGURE_DEPENDS ${folder}/*)
    list(APPEND SCOOP_WEB_ART ${art})
  endif()
endforeach()
# SDL's audio code calls these from JavaScript. They go through a response file: a '$' on
# the command line would be escaped once too often on its way through the build files.
set(SCOOP_WEB_JS_FUNCS ${CMAKE_BINARY_DIR}/web-js-functions.rsp)
file(WRITE ${SCOOP_WEB_JS_FUNCS}
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
set(SCOOP_WEB_SHELL ${CMAKE_SOURCE_DIR}/packaging/web/shell.html)
target_link_options(scoop-studio PRIVATE
  --shell-file ${SCOOP_WEB_SHELL}
  ${SCOOP_WEB_PRELOAD}
  # Only a browser page runs it: no code for node or a shell.
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sMINIFY_HTML=0
  "@${SCOOP_WEB_JS_FUNCS}"
  -sEXPORTED_RUNTIME_METHODS=FS
  -lidbfs.js)
set_property(TARGET scoop-studio APPEND PROPERTY LINK_DEPENDS ${SCOOP_WEB_SHELL} ${SCOOP_WEB_ART})
