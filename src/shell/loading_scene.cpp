/*
 * Runs the loading screen on two timers that start together in on_start(): the bar's tween, whose
 * end calls Next(), and AddCalling(), which may ask for an interstitial halfway. Each path looks
 * up the destination only when it needs it, so the number must be set before the scene loads and
 * stay the same until it leaves. FadeScreen works apart from this and fades an overlay on request.
 */
#include "shell/loading_scene.h"

#include <array>
#include <string_view>

#include "shell/music.h"
#include "shell/navigation.h"
#include "shell/zembra_ads.h"

namespace gloop {
namespace {

constexpr float kFillTime = 4;
constexpr float kTimeToAd = 2;

struct Destination {
  std::string_view scene;
  // A row with just a name keeps true: {"Cleaning"} asks for an ad, {"Mixing2", false} does not.
  bool ad = true;  // an interstitial is asked for on the way
};

// clang-format off
constexpr std::array<Destination, 34> kSceneTable{{
    /*  0 */ {"0.Mainmenu", false},
    /*  1 */ {"6Shopping", false},
    /*  2 */ {"7CashRegister", false},
    /*  3 */ {"Cleaning"},
    /*  4 */ {"Mixing2", false},
    /*  5 */ {"FlavMixing"},
    /*  6 */ {"Dotsplaying", false},
    /*  7 */ {"SMScene10Stratch"},
    /*  8 */ {"BootSwingScene", false},
    /*  9 */ {"HallowenSlime"},
    /* 10 */ {"ShoppingNew"},
    /* 11 */ {"UnicornHorseMaking"},
    /* 12 */ {"SlimeHandUpdate"},
    /* 13 */ {"MermaidSlime"},
    /* 14 */ {"ChoclateSline"},
    /* 15 */ {"CosmeticSlime"},
    /* 16 */ {"UnicornFly"},
    /* 17 */ {"0.MagnericSlime"},
    /* 18 */ {"00.GummyLiquid"},
    /* 19 */ {"PopSlime"},
    /* 20 */ {"PopPlay"},
    /* 21 */ {"0.CashRegistery"},
    /* 22 */ {"0.Football"},
    /* 23 */ {"0.AntiStress"},
    /* 24 */ {"0.FloralSlime"},
    /* 25 */ {"ActivitySelection"},
    /* 26 */ {"SlimeRecipe"},
    /* 27 */ {"SuperSlimeNew"},
    /* 28 */ {"ActivitySelection"},
    /* 29 */ {"FrozenMixing"},
    /* 30 */ {"0.EadibleCollection"},
    /* 31 */ {"0.OreaCut"},
    /* 32 */ {"3.Mix"},
    /* 33 */ {"3.Bailna"},
}};
// clang-format on

// Nothing for a number outside the table.
const Destination* destination() {
  // Numbers 0 to 33 give a row; -1 and 34 give null, which both callers test before they use the
  // result.
  const int number = LoadingScene::SceneNumber();
  return number >= 0 && number < std::ssize(kSceneTable) ? &kSceneTable[number] : nullptr;
}

}  // namespace

int& LoadingScene::SceneNumber() { return loading_screen_entry(); }

void LoadingScene::on_start() {
  camera().aspect = 1.5f;
  LoadingBar.sprite().fill = 0;
  background.get<Camera>().background = random_entry(listOfBgColors);
  // The music stays paused while the bar fills; Next() starts it again.
  if (music().playing()) music().pause();
  LoadingBar.fill_to(1, kFillTime).ease(Ease::InOutSine).on_complete(this, &LoadingScene::Next);
  run(AddCalling());
}

Sequence LoadingScene::AddCalling() {
  co_await seconds(kTimeToAd);
  if (const Destination* entry = destination(); entry && entry->ad) ZembraAds::Show_Interstatial();
}

void LoadingScene::Next() {
  run(goToNextScene());
  music().play_if_silent();
}

// The bar takes 4 seconds and this wait 0.3, so the scene changes about 4.3 seconds after the
// start. Number 0, which a run begins with, leads to "0.Mainmenu".
Sequence LoadingScene::goToNextScene() {
  co_await seconds(0.3f);
  if (const Destination* entry = destination()) load_scene(entry->scene);
}

FadeScreen::FadeScreen() {
  handle("FadeOutLoadingScreen", &FadeScreen::FadeOutLoadingScreen);
  handle("FadeInLoadingScreen", &FadeScreen::FadeInLoadingScreen);
}

void FadeScreen::fade_to(float alpha, float time) {
  object().child("Panel/LoadingImg").fade_to(alpha, time);
  object().child("Panel/LoadingImg/Image").fade_to(alpha, time);
}

}  // namespace gloop
