/*
 * Translates the scenes' banner positions into the ad service's alignment flags, and passes on
 * requests to show or hide ads.
 */
#include "shell/zembra_ads.h"

#include "engine/services/ads.h"

namespace gloop {

void ZembraAds::ShowBanner(BannerPositionX position) {
  switch (position) {
    case AdaptiveTop:
    case AdaptiveBottom:
      return;
    case TopSmart:
    case BottomSmart:
      ads().set_banner_alignment((position == TopSmart ? Ads::kTop : Ads::kBottom) | Ads::kCentred);
      ads().show_banner();
      return;
  }
  // Reached only by a value outside the enumeration, since each named position returns above.
  log("Default Banner");
}

void ZembraAds::Hide_Banner() { ads().hide_banner(); }

void ZembraAds::Show_Interstatial() {
  if (ads().interstitial_ready()) {
    ads().show_interstitial();
  } else {
    log_info("[Kavra Ads] Interstitial ad has not been cached.");
  }
}

}  // namespace gloop
