# Install layout (FHS) and the Debian package.
include(GNUInstallDirs)

set(MADOBE_APP_ID jp.madobe.Madobe)

if(TARGET madobe)
  install(TARGETS madobe RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/madobe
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME madobe)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The madobe studio")
set(CPACK_PACKAGE_CONTACT "The madobe studio <hello@madobe.jp>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Raise cacti in a pot on a window sill")
set(CPACK_PACKAGE_DESCRIPTION "A quiet Japanese casual game: sow cactus seeds, water the sill and watch\n the cacti grow in real time, also while the game is closed.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# the game draws its text with the rounded font; IPA Gothic serves when it is missing
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-motoya-l-maruberi | fonts-ipafont-gothic")
# the share finds the pictures folder and opens it in the file manager through these
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-user-dirs, xdg-utils")
include(CPack)
