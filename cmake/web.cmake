# The web build (emcmake): the libraries scripts/web-deps built from Debian's sources, linked by
# their full paths under MADOBE_WEB_DEPS, as the same target names the desktop gets from
# pkg-config, so every library line stays the same.
set(MADOBE_WEB_DEPS "" CACHE PATH "Prefix of the libraries built for the web (scripts/web-deps)")
if(NOT MADOBE_WEB_DEPS)
  message(FATAL_ERROR "the web build needs -DMADOBE_WEB_DEPS=<prefix> (scripts/web sets it)")
endif()
set(web_lib ${MADOBE_WEB_DEPS}/lib)
add_library(PkgConfig::SQLITE3 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SQLITE3 INTERFACE ${MADOBE_WEB_DEPS}/include)
target_link_libraries(PkgConfig::SQLITE3 INTERFACE ${web_lib}/libsqlite3.a)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${MADOBE_WEB_DEPS}/include ${MADOBE_WEB_DEPS}/include/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${web_lib}/libSDL2_image.a ${web_lib}/libSDL2_mixer.a
                      ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a ${web_lib}/libSDL2.a)
# no fontconfig in a browser: the font comes with the site's data
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)
# no threads either: the site needs no special headers, so no SharedArrayBuffer
add_library(Threads::Threads INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${MADOBE_WEB_DEPS}/include)
# the game catches exceptions (JSON tables, event handlers); emscripten leaves that off by default
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
