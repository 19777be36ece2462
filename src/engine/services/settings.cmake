# The publisher's settings (see settings.h). An empty one turns its feature off.
set(GLOOP_STORE_PREFIX "" CACHE STRING "Store address that the application identifier is appended to")
set(GLOOP_APPLICATION_ID "org.gloopkitchen.game" CACHE STRING "The game's identifier in the store")
set(GLOOP_PRIVACY_PAGE "" CACHE STRING "Address of the privacy page")
set(GLOOP_PROMOTED_PAGE_1 "" CACHE STRING "Store page of the first promoted app")
set(GLOOP_PROMOTED_PAGE_2 "" CACHE STRING "Store page of the second promoted app")
set(GLOOP_PROMOTION_DOCUMENT "" CACHE STRING "Address of the promotion wall's JSON document")
set(GLOOP_BANNER_PICTURE "" CACHE STRING "Asset name of the banner picture")
set(GLOOP_INTERSTITIAL_PICTURE "" CACHE STRING "Asset name of the interstitial picture")

configure_file(${CMAKE_CURRENT_LIST_DIR}/settings.cpp.in settings.cpp @ONLY)
target_sources(gloop_engine PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/settings.cpp)
