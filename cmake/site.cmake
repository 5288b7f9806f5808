# The web build's program: madobe.js, madobe.wasm and madobe.data (the assets and the font),
# which scripts/web puts into the site beside the page, manifest and service worker.
set(MADOBE_WEB_FONT /usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf CACHE FILEPATH
    "The rounded Japanese font the site ships (fonts-motoya-l-maruberi, Apache-2.0; scripts/web cuts it down)")
# what SDL's audio and timers call from JavaScript (emscripten's own SDL port adds the same); in
# a response file, where the dollar signs reach emcc as they are
file(WRITE ${CMAKE_BINARY_DIR}/sdl-js.rsp "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
set(MADOBE_WEB_FALLBACK_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH
    "The font for the signs the rounded one lacks (fonts-dejavu-core; scripts/web cuts it down)")
add_executable(madobe src/app/web/main.cpp)
target_link_libraries(madobe PRIVATE frontend)
file(GLOB_RECURSE web_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET madobe APPEND PROPERTY LINK_DEPENDS ${web_assets} ${MADOBE_WEB_FONT} ${MADOBE_WEB_FALLBACK_FONT})
target_link_options(madobe PRIVATE
  -lidbfs.js -lGL
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  @${CMAKE_BINARY_DIR}/sdl-js.rsp
  # the data package in LZ4 blocks, unpacked as files are read: the SVGs shrink to a third
  -sLZ4=1
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1
  -sEXPORTED_FUNCTIONS=_main,_madobe_persist,_madobe_dump_scene,_madobe_script_state
  -sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString,addRunDependency,removeRunDependency
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${MADOBE_WEB_FONT}@/assets/fonts/MTLmr3m.ttf"
  "SHELL:--preload-file ${MADOBE_WEB_FALLBACK_FONT}@/assets/fonts/DejaVuSans.ttf"
  "SHELL:--exclude-file *.md")
