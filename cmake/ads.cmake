# The advertising account's identifiers. The production values are placeholders until the
# publisher's own are given (-DMADOBE_ADS_APP_ID=... and so on); the test units are the SDK's
# published test adverts, used when MADOBE_ADS_TEST is on.
option(MADOBE_ADS_TEST "Request test adverts instead of the production units" OFF)
set(MADOBE_ADS_APP_ID "ca-app-pub-0000000000000000~0000000000" CACHE STRING "Advertising application id")
set(MADOBE_ADS_BANNER_UNIT "ca-app-pub-0000000000000000/0000000001" CACHE STRING "Banner unit id")
set(MADOBE_ADS_INTERSTITIAL_UNIT "ca-app-pub-0000000000000000/0000000002" CACHE STRING "Interstitial unit id")
set(MADOBE_ADS_REWARDED_UNIT "ca-app-pub-0000000000000000/0000000003" CACHE STRING "Rewarded unit id")
set(MADOBE_ADS_TEST_BANNER_UNIT "ca-app-pub-3940256099942544/6300978111" CACHE STRING "Test banner unit id")
set(MADOBE_ADS_TEST_INTERSTITIAL_UNIT "ca-app-pub-3940256099942544/1033173712" CACHE STRING "Test interstitial unit id")
set(MADOBE_ADS_TEST_REWARDED_UNIT "ca-app-pub-3940256099942544/5224354917" CACHE STRING "Test rewarded unit id")
if(MADOBE_ADS_TEST)
  set(MADOBE_ADS_TEST_VALUE true)
else()
  set(MADOBE_ADS_TEST_VALUE false)
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/AdSettings.hpp.in ${CMAKE_BINARY_DIR}/generated/ads/AdSettings.hpp @ONLY)
include_directories(${CMAKE_BINARY_DIR}/generated)
