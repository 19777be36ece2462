/*
 * Starts the menu, fades its splash frame by frame and leads on to the selection hub or out of the
 * game. Saved preferences decide what shows: "Language" the language box, "Consent" the consent
 * panel, "Promo" and "Promo1" the promotions. Next() waits in game time, so a promotion, which
 * sets the time scale to 0, holds it up until CrossBtn() sets the scale back to 1.
 */
#include "shell/main_menu.h"

#include "shell/game_manager.h"
#include "shell/music.h"
#include "shell/navigation.h"
#include "shell/overlay_fade.h"
#include "shell/touch_button.h"
#include "shell/zembra_ads.h"

namespace gloop {

MainMenu::MainMenu() {
  handle("LanguageBtn", &MainMenu::LanguageBtn);
  handle("closelanguages", &MainMenu::closelanguages);
  handle("P", &MainMenu::P);
  handle("AcceptConsent", &MainMenu::AcceptConsent);
  handle("ExitBtns", &MainMenu::ExitBtns);
  handle("Addsss", &MainMenu::Addsss);
  handle("CrossBtn", &MainMenu::CrossBtn);
  handle("Next", &MainMenu::Next);
  handle("BannerPSt", &MainMenu::BannerPSt);
}

void MainMenu::on_start() {
  set_time_scale(1);
  rating().ask_if_due();
  if (preferences().get("Language") == 1) LangBox.deactivate();
  start_ads();
  music().play_if_silent();
  music().volume = 1;
  run(BannerHide());
}

void MainMenu::start_ads() {
  if (preferences().get("Consent") == 0) {
    ads().set_consent(true);
    ads().set_under_age(false);
    ads().set_do_not_sell(false);
    ads().initialise();
    Accept();
  }
  if (preferences().get("Consent") == 1) {
    ads().initialise();
    Accept();
  }
}

void MainMenu::on_frame() {
  if (input().back_held() && preferences().get("Language") == 1) open_exit_popup();
  // `ch` is tested first, so the fade ends for good once the splash is gone: about 100 frames from
  // full alpha, at 0.01 a frame.
  if (ch && !fade_overlay(b_bg.sprite())) {
    b_bg.hide();
    ch = false;
  }
}

// The saved 1 keeps the box closed at the next start and lets the back key open the exit popup.
void MainMenu::closelanguages() {
  preferences().set("Language", 1);
  LangBox.deactivate();
}

void MainMenu::P() { open_link(settings().privacy_page); }

void MainMenu::Accept() {
  preferences().set("Consent", 1);
  Consentt.deactivate();
  set_buttons_enabled(true);
}

void MainMenu::open_exit_popup() {
  if (!exit_popup_opening_) ExitPopupp.scale_to({1, 1}, 1).ease(Ease::InOutBack);
  exit_popup_opening_ = true;
  set_buttons_enabled(false);
  LangBox.deactivate();
  Consentt.deactivate();
}

void MainMenu::ExitBtns(int button) {
  if (button == kQuit) {
    quit_game();
  } else if (button == kStay || button == kClose) {
    ExitPopupp.scale_to({0, 0}, 1).ease(Ease::InOutBack);
    // Cleared so that the back key can open the popup again.
    exit_popup_opening_ = false;
    set_buttons_enabled(true);
    Consentt.set_active(preferences().get("Consent") != 1);
  }
}

void MainMenu::set_buttons_enabled(bool enabled) {
  PrivacyBtn.get<TouchButton>().set_enabled(enabled);
  Playbtn.get<TouchButton>().set_enabled(enabled);
}

Sequence MainMenu::Next() {
  find("play").get<TouchButton>().disable();
  // Promo 0 offers popup 0. A tap on it saves 1 in both, so the next run offers popup 1 instead; a
  // tap on that saves 0 in Promo1, and then neither comes. Closing a popup with its cross saves
  // nothing, so it returns in the next run.
  if (!game().PromoCheck) {
    if (preferences().get("Promo") == 0) offer_promotion(0);
    if (preferences().get("Promo1") == 1) offer_promotion(1);
    game().PromoCheck = true;
  }
  co_await seconds(1);  // of game time, which a popup holds still

  game().Addcheck = true;
  load_scene(kSelectionHub);
}

void MainMenu::offer_promotion(int index) {
  AdInt = index;
  AddsImages.at(index).activate();
  set_time_scale(0);
}

void MainMenu::Addsss(int select) {
  // Set before CrossBtn() is called, which closes the popup that AdInt names.
  AdInt = select;
  if (select == 0) {
    preferences().set("Promo1", 1);
    preferences().set("Promo", 1);
  } else if (select == 1) {
    preferences().set("Promo1", 0);
  }
  CrossBtn();
  open_link(settings().promoted_pages.at(select));
}

void MainMenu::CrossBtn() {
  set_time_scale(1);
  AddsImages.at(AdInt).deactivate();
}

Sequence MainMenu::BannerHide() {
  co_await seconds(0.1f);
  ZembraAds::Hide_Banner();
}

}  // namespace gloop
