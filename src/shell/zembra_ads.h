#pragma once

#include "engine/core/component.h"

namespace gloop {

// The one way in which scenes show and hide ads. As a component it only keeps its object alive
// across scene changes.
class ZembraAds : public Component {
 public:
  enum class BannerPositionX { TopSmart, BottomSmart, AdaptiveTop, AdaptiveBottom };
  using enum BannerPositionX;

  // The adaptive positions leave the banner as it is.
  static void ShowBanner(BannerPositionX position);
  static void Hide_Banner();
  // Only if one is ready; there is no retry.
  static void Show_Interstatial();

  void on_start() override { object().keep_across_scenes(); }
};

}  // namespace gloop
