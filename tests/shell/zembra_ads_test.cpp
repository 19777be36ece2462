/*
 * Calls to the ad facade are checked by its reported state, the log and the objects on the stage.
 * Without a picture in the settings, an ad changes state or log only; with one, it appears as a
 * real object that outlives a scene change and goes when its cross is pressed.
 */
#include "shell/zembra_ads.h"

#include "engine/widgets/widget.h"
#include "support/stage.h"

namespace gloop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AdFacade : public Stage {
 protected:
  AdFacade() {
    // The settings are reached through a shared accessor, so they are cleared first to keep a
    // picture set by one test out of the next.
    settings() = {};
    ads().initialise();
  }
  void press_cross() {
    // Both kinds of ad are closed through an object named Close, so only one ad should be open
    // when this is called.
    press(find("Close").position().xy());
    lift();
  }
};

TEST_F(AdFacade, WithoutPicturesItKeepsItsStateAndShowsNothing) {
  const std::size_t objects = active_objects().size();
  ZembraAds::ShowBanner(ZembraAds::AdaptiveBottom);
  EXPECT_FALSE(ads().banner_shown());
  ZembraAds::ShowBanner(ZembraAds::TopSmart);
  ZembraAds::ShowBanner(static_cast<ZembraAds::BannerPositionX>(7));
  EXPECT_TRUE(ads().banner_shown());
  EXPECT_EQ(ads().banner_alignment(), 10);
  ZembraAds::ShowBanner(ZembraAds::BottomSmart);
  EXPECT_EQ(ads().banner_alignment(), 34);
  ZembraAds::Show_Interstatial();

  // The list is exact: four banner calls leave a single line between them, and the interstitial
  // adds the other.
  EXPECT_THAT(
      world.take_log(),
      ElementsAre("Default Banner", "info: [Kavra Ads] Interstitial ad has not been cached."));
  EXPECT_EQ(active_objects().size(), objects);
}

TEST_F(AdFacade, ABannerStaysAcrossScenesUntilItIsClosed) {
  settings().banner_picture = "services/rate_button";
  ZembraAds::ShowBanner(ZembraAds::TopSmart);
  EXPECT_GT(find("Ad banner").position().y, 2);
  ZembraAds::ShowBanner(ZembraAds::BottomSmart);
  load_scene("Other");
  frames(1);
  EXPECT_LT(find("Ad banner").position().y, -2);
  press_cross();
  EXPECT_FALSE(find("Ad banner"));
}

TEST_F(AdFacade, AnInterstitialCoversTheNextSceneUntilItIsClosed) {
  settings().interstitial_picture = "services/rate_card";
  ZembraAds::Show_Interstatial();
  load_scene("Other");
  frames(1);
  EXPECT_FALSE(ads().interstitial_ready());
  // The point lies well away from the middle, so a widget found there shows that the ad covers the
  // screen and not just its own picture.
  EXPECT_NE(widget_under({-4.5f, -3}), nullptr);
  press_cross();
  EXPECT_EQ(widget_under({-4.5f, -3}), nullptr);
  EXPECT_TRUE(ads().interstitial_ready());
}

}  // namespace
}  // namespace gloop
