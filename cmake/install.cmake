# Install layout (FHS). The Debian package is built from debian/ (scripts/package).
set(MADOBE_APP_ID jp.madobe.Madobe)
target_compile_definitions(frontend PRIVATE MADOBE_DATA_FROM_BIN="${MADOBE_DATA_FROM_BIN}")

if(TARGET madobe)
  install(TARGETS madobe RUNTIME DESTINATION ${MADOBE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${MADOBE_INSTALL_DATADIR}
        PATTERN "*.md" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${MADOBE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${MADOBE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/madobe.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${MADOBE_APP_ID}.svg)
foreach(size 48 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/madobe-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${MADOBE_APP_ID}.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/madobe.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
