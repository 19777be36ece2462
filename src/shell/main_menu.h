#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

// The first scene: starts the music and the ad layer, and leads to the selection hub.
class MainMenu : public Component {
 public:
  MainMenu();

  Object b_bg;        // the splash picture
  Object Consentt;    // the consent panel
  Object ExitPopupp;  // shown by scaling it from 0 to 1
  Object PrivacyBtn;
  Object Playbtn;
  std::array<Object, 2> AddsImages;  // the promotion popups
  Object LangBox;

  // The numbers of the exit popup's buttons.
  enum ExitButton { kQuit = 1, kStay, kClose };

  void LanguageBtn() { LangBox.activate(); }
  void closelanguages();
  void P();  // opens the privacy page
  void AcceptConsent() { Accept(); }
  void ExitBtns(int button);
  void Addsss(int select);  // a promotion popup was tapped
  void CrossBtn();
  Sequence Next();  // Play
  void BannerPSt() { run(BannerHide()); }

  void on_start() override;
  void on_frame() override;

 private:
  void Accept();
  Sequence BannerHide();
  void start_ads();
  void offer_promotion(int index);
  void open_exit_popup();
  void set_buttons_enabled(bool enabled);

  bool ch = true;  // the splash is fading
  int AdInt = 0;   // the promotion popup last shown or tapped
  // The exit popup is opening or open. A held back key asks again every frame, and a fresh
  // in-out-back tween would start each time in its undershoot and turn the popup over.
  bool exit_popup_opening_ = false;
};

}  // namespace gloop
