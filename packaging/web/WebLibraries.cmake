# SDL2, SDL2_image, SDL2_ttf (with FreeType) and SDL2_mixer for the browser, as the static
# libraries packaging/web/build-deps.sh installs under SCOOP_WEB_DEPS. Each is linked by its
# path: a -l flag would make emcc reach for its own downloaded ports.
set(SCOOP_WEB_DEPS "" CACHE PATH "The prefix of the browser builds of SDL2 and its add-ons")
if(NOT SCOOP_WEB_DEPS OR NOT EXISTS "${SCOOP_WEB_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "SCOOP_WEB_DEPS must name the prefix build-deps.sh made (./run web does)")
endif()
add_library(scoop_web_sdl INTERFACE)
target_include_directories(scoop_web_sdl SYSTEM INTERFACE "${SCOOP_WEB_DEPS}/include/SDL2"
  "${SCOOP_WEB_DEPS}/include")
foreach(lib SDL2_mixer SDL2_ttf SDL2_image freetype SDL2)
  target_link_libraries(scoop_web_sdl INTERFACE "${SCOOP_WEB_DEPS}/lib/lib${lib}.a")
endforeach()
set(SCOOP_SDL_LIBRARIES scoop_web_sdl)
