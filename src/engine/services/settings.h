#pragma once

#include <array>
#include <string>

namespace gloop {

// What a publisher sets through the GLOOP_* CMake options. An empty text turns its feature off.
struct Settings {
  std::string store_prefix;  // followed by `application_id`, it is the game's own store page
  std::string application_id;
  std::string privacy_page;
  std::array<std::string, 2> promoted_pages;  // the store pages of two other apps
  std::string promotion_document;
  std::string banner_picture;  // these two are names of baked pictures
  std::string interstitial_picture;
};

// Each run begins with the build's values; a test may change them.
Settings& settings();

}  // namespace gloop
