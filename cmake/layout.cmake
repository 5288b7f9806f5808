# Where an install puts the game and its data, under the prefix. The Debian package keeps a
# game's program in games/ and its data in share/games/madobe.
include(GNUInstallDirs)
set(MADOBE_INSTALL_BINDIR "${CMAKE_INSTALL_BINDIR}" CACHE STRING "The game's folder under the prefix")
set(MADOBE_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/madobe" CACHE STRING "The data's folder under the prefix")
# the game finds its data from its own folder, so an installed tree may move and no build
# path is written into it
file(RELATIVE_PATH MADOBE_DATA_FROM_BIN "/prefix/${MADOBE_INSTALL_BINDIR}" "/prefix/${MADOBE_INSTALL_DATADIR}")
# programs run from the build folder read the source tree's data through this link
if(NOT EXISTS "${CMAKE_BINARY_DIR}/assets")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/assets" "${CMAKE_BINARY_DIR}/assets" SYMBOLIC)
endif()
