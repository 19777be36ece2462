/*
 * Plays through the main menu in a running game and checks consent, the splash, the exit popup,
 * promotions and the music. Child supplies the taps and the time, while preferences and settings
 * are changed directly to set up a case. Much of it turns on what outlives a scene, so the menu is
 * loaded again in the same game to tell what happens once from what happens at each visit.
 */
#include "shell/main_menu.h"

#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "routes/support/menus.h"
#include "shell/game_manager.h"
#include "shell/music.h"
#include "shell/touch_button.h"

namespace gloop {
namespace {

using testing::ElementsAre;

// The second visit happens inside the running game, so preferences, game state and the music carry
// over.
void revisit_menu(Child& child) {
  load_scene("0.Mainmenu");
  child.wait_frames(2);
}

TEST(MainMenu, RecordsConsentOnceAndStartsTheAdLayerAtEveryVisit) {
  Child child("MenuConsent", Trial{"0.Mainmenu"});
  preferences().set("Consent", 0);
  // Counted from here because the first visit has already had its effect. The visit that records
  // the consent adds two starts, and the next one adds one.
  const int before = ads().times_initialised();
  revisit_menu(child);
  EXPECT_EQ(preferences().get("Consent"), 1);
  EXPECT_EQ(ads().consent().given, true);
  EXPECT_EQ(ads().consent().under_age, false);
  EXPECT_EQ(ads().consent().do_not_sell, false);
  EXPECT_EQ(ads().times_initialised(), before + 2);
  revisit_menu(child);
  EXPECT_EQ(ads().times_initialised(), before + 3);
}

TEST(MainMenu, SplashFadesInAHundredFrames) {
  Child child(Trial{"0.Mainmenu"});
  load_scene("0.Mainmenu");
  // The single frame in front is not part of the hundred: the splash is still drawn after 99 more
  // and gone with the next.
  child.wait_frames(1 + 99);
  EXPECT_TRUE(find("Splash").sprite().enabled());
  child.wait_frames(1);
  EXPECT_FALSE(find("Splash").sprite().enabled());
}

TEST(MainMenu, BackKeyOffersToQuitOnlyOnceTheLanguageIsChosen) {
  Child child(Trial{"0.Mainmenu"});
  child.back();
  child.wait(1.2f);
  EXPECT_FALSE(child.sees("Quit"));
  child.tap("LanguageOk");
  child.back();
  child.tap("Quit");
  EXPECT_TRUE(World::current().quit_requested);
}

TEST(MainMenu, AHeldBackKeyOpensTheExitPopupAsATapDoes) {
  Child child(Trial{"0.Mainmenu", {}, {{"Language", 1}}});
  child.wait_frames(2);
  const Object popup = find("ExitPopup");
  // Holding the key has to count as one press. The lowest scale over all 120 frames is kept, since
  // the final scale alone would not show an opening animation that had begun more than once.
  float smallest = 1;
  input().set_back(true);
  for (int frame = 0; frame < 120; ++frame) {
    child.wait_frames(1);
    smallest = std::min(smallest, popup.scale().x);
  }
  input().set_back(false);
  EXPECT_GT(smallest, -0.15f) << "one in-out-back dips to -0.1, and no further";
  EXPECT_FLOAT_EQ(popup.scale().x, 1);
  // With the popup open, the play button behind it must not take a tap.
  EXPECT_FALSE(find("play").get<TouchButton>().enabled());
  child.tap("Stay");
  child.wait(1.2f);
  EXPECT_FLOAT_EQ(popup.scale().x, 0);
  child.back();  // and it opens again
  child.wait(1.2f);
  EXPECT_FLOAT_EQ(popup.scale().x, 1);
}

TEST(MainMenu, EachPromotionIsOfferedUntilItIsTapped) {
  Child child(Trial{"0.Mainmenu", {}, {{"Language", 1}}});
  settings().promoted_pages = {"https://example.org/first", "https://example.org/second"};
  // Clearing PromoCheck stands in for a restart of the game, after which one promotion may be
  // shown again. A null popup means that play should lead straight on.
  const auto play_in_new_run = [&](const char* popup, const char* choice) {
    game().PromoCheck = false;
    revisit_menu(child);
    child.tap("play");
    if (popup) {
      child.wait(3);
      EXPECT_EQ(scene_name(), "0.Mainmenu") << "the promotion holds the game still";
      child.tap(std::string(popup) + "/" + choice);
      EXPECT_FALSE(find(popup)) << choice << " closes " << popup;
    }
    child.wait_for_scene("1.Selection");
  };
  // Closing a promotion leaves it due in the next run. Tapping its panel opens the link and
  // retires it, so the following run offers the second one, and after both panels nothing is left
  // to offer.
  play_in_new_run("Promotion0", "ClosePromotion");
  revisit_menu(child);  // in the same run, which has had its promotion
  child.tap("play");
  child.wait_for_scene("1.Selection");
  play_in_new_run("Promotion0", "Panel");
  play_in_new_run("Promotion1", "ClosePromotion");
  play_in_new_run("Promotion1", "Panel");
  play_in_new_run(nullptr, nullptr);
  EXPECT_THAT(opened_links(),
              ElementsAre("https://example.org/first", "https://example.org/second"));
}

TEST(MainMenu, PromotionWallShowsOnlyOnceItHasAPicture) {
  Child child(Trial{"0.Mainmenu", {}, {{"Language", 1}}});
  child.wait(2);
  EXPECT_FALSE(child.sees("RawImage/Frame") || child.can_touch("CloseWall"));
  // Stands in for a finished download: the frame and its close button appear once the sprite has a
  // picture.
  find("RawImage").sprite().set(Sprite("shell/buttons/treasure"));
  child.wait_for("RawImage/Frame");
  child.tap("CloseWall");
  child.wait_frames(2);
  EXPECT_FALSE(find("RawImage"));
}

TEST(Music, ThereIsOneMusicObjectHoweverOftenTheMenuOpens) {
  Child child(Trial{"0.Mainmenu"});
  revisit_menu(child);
  revisit_menu(child);
  EXPECT_EQ(std::ranges::count(active_objects(), "BGS", &Object::name), 1);
}

TEST(Music, StaysSilentWhileTheToggleIsOffWhateverVolumeIsSet) {
  // Looks among the voices for the one playing the music clip, and counts a missing voice as
  // silence.
  const auto loudness = [] {
    for (const Voice& voice : current_voices()) {
      if (voice.sound == music().clip) return voice.volume;
    }
    return 0.0f;
  };
  Child child(Trial{"1.Selection"});
  child.tap("MusicToggle");
  child.wait(0.5f);
  revisit_menu(child);  // which sets the full volume
  EXPECT_EQ(loudness(), 0);
  EXPECT_EQ(find("MusicToggle").sprite().picture().name(), "shell/buttons/music_off");

  // The language choice is answered first, and then the toggle can be reached.
  child.tap("LanguageOk");
  child.tap("MusicToggle");
  child.wait(0.5f);
  EXPECT_EQ(game().SoundVal, 0);
  EXPECT_FLOAT_EQ(loudness(), 0.4f);
}

}  // namespace
}  // namespace gloop
