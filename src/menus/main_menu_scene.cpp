/*
 * Builds the first menu: the kitchen scenery, a wall with a promotion, the top buttons and the
 * popups. The menu's buttons and popups send named events to the object with MainMenu, which
 * therefore has to exist before they are built; the wall's buttons send theirs to the wall's own
 * object instead. The popups are all made up front and handed to MainMenu through its fields.
 * Small watcher components keep the wall's parts and the promotions in step with what there is to
 * show.
 */
#include "kit/watchers.h"
#include "menus/menu_parts.h"
#include "shell/main_menu.h"
#include "shell/music.h"
#include "shell/promotional_wall.h"
#include "shell/zembra_ads.h"

namespace gloop {
namespace {

constexpr Folder art = kMenuArt;

// The gaps leave room for layers within a group: the wall uses kWall to kWall + 2, and
// dress_popup() draws its dimming plate at kPopup and the panel at kPopup + 1, which is why a
// popup's contents start at kOnPopup.
enum Order { kScenery = 2, kButtons = 10, kWall = 20, kPopup = 30, kOnPopup = 32, kSplash = 50 };

// A promotion that has no page to open closes itself before it is ever drawn.
class CloseWithoutPage : public Component {
 public:
  CloseWithoutPage(Object menu, int promotion) : menu_(menu), promotion_(promotion) {}

  void on_start() override {
    // Sends the same event as the popup's cross, so MainMenu closes both in one way. `promotion_`
    // has to be an index into the promoted pages of the settings.
    if (settings().promoted_pages.at(promotion_).empty()) menu_.send("CrossBtn");
  }

 private:
  Object menu_;
  int promotion_;
};

void build_kitchen() {
  spawn("Backdrop").picture(art("menu/backdrop"));
  spawn_rising_bubbles(kScenery - 1);
  spawn("Logo").picture(art("menu/logo"), kScenery).at({0, 1.58f}).with<Idle>(Idle::Sway);
  spawn("Chef").picture(art("menu/mascot"), kScenery).at({-3.1f, -2.6f}).with<Idle>(Idle::Squish);
  spawn("Bowl")
      .picture(art("menu/mascot_bowl"), kScenery)
      .at({3.05f, -2.6f})
      .with<Idle>(Idle::Squish, 0.6f);
}

Prop corner_button(std::string name, std::string_view picture, Vec2 position) {
  return spawn(std::move(name))
      .picture(art(picture), kButtons)
      .at(position)
      .scaled(kTopButtonScale);
}

Prop build_language_box(Object menu) {
  // This box is built active and at full size, so it shows unless MainMenu hides it; the other
  // popups start inactive or scaled to nothing.
  Prop box = dress_popup(spawn("LangBox"), art("popups/panel"), kPopup);
  box.spawn("Hello").picture(art("popups/hello"), kOnPopup).at({0, 1});
  box.spawn("Language").at({0, -0.02f}).text("English", {.size = 0.46f}, kOnPopup);
  box.spawn("LanguageOk")
      .picture(art("buttons/yes"), kOnPopup)
      .at({0, -1.1f})
      .scaled(1.2f)
      .with<Idle>(Idle::Breathe)
      .with<Button>(menu, "closelanguages");
  return box;
}

Prop build_consent_panel(Object menu) {
  Prop panel = dress_popup(spawn("Consent").inactive(), art("popups/panel"), kPopup);
  panel.spawn("Words").at({0, 0.7f}).text("This game may show ads.", {}, kOnPopup);
  panel.spawn("AcceptConsent")
      .picture(art("buttons/yes"), kOnPopup)
      .at({0, -0.8f})
      .with<Button>(menu, "AcceptConsent");
  return panel;
}

Prop build_exit_popup(Object menu) {
  // Hidden by a scale of zero while it stays active, so activating it is not enough to show it:
  // its scale has to grow. Its three buttons send one event and differ only in the number that
  // goes with it.
  Prop popup = dress_popup(spawn("ExitPopup").scaled(0), art("popups/panel"), kPopup);
  popup.spawn("Goodbye").picture(art("popups/goodbye"), kOnPopup).at({0, 0.95f});
  popup.spawn("Words").at({0, -0.1f}).text("Leave the kitchen?", {}, kOnPopup);
  popup.spawn("Quit")
      .picture(art("buttons/leave"), kOnPopup)
      .at({-1, -1.1f})
      .with<Button>(menu, "ExitBtns", MainMenu::kQuit);
  popup.spawn("Stay")
      .picture(art("menu/play"), kOnPopup)
      .at({1, -1.1f})
      .scaled(0.59f)
      .with<Button>(menu, "ExitBtns", MainMenu::kStay);
  add_close_button(popup, "CloseExit", kOnPopup).with<Button>(menu, "ExitBtns", MainMenu::kClose);
  return popup;
}

// `index` names the popup, goes with the event of its panel and picks its page in the settings, so
// it has to agree in all three.
Prop build_promotion(Object menu, int index, Sprite picture) {
  Prop popup = dress_popup(spawn("Promotion" + std::to_string(index)).inactive(), picture, kPopup);
  popup.child("Panel").add<Button>(menu, "Addsss", index);
  add_close_button(popup, "ClosePromotion", kOnPopup)
      .with<Idle>(Idle::Breathe)
      .with<Button>(menu, "CrossBtn");
  return popup.with<CloseWithoutPage>(menu, index);
}

void build_wall() {
  Prop owner = spawn("PromotionalWall");
  Prop panel = spawn("RawImage").picture({}, kWall + 1).at({3.65f, 0.35f});
  panel.spawn("Frame")
      .inactive()
      .with<Plate>(Rect{-0.92f, -1.25f, 0.92f, 0.92f}, kWhite, kWall, 0.2f)
      .with<Button>(owner, "OpenAppUrl");
  panel.spawn("CloseWall")
      .inactive()
      .picture(art("buttons/close"), kWall + 2)
      .at({0.65f, 1.05f})
      .scaled(0.75f)
      .with<Button>(owner, "CrossBtnn");

  PromotionalWall& wall = owner.add<PromotionalWall>();
  wall.img = panel;
  wall.App1Text =
      panel.spawn("Title").at({0, -1.02f}).text("", {.size = 0.22f, .max_width = 1.6f}, kWall + 1);
  // The frame, the cross and the title keep away until the picture has come.
  for (const Object& part : panel.children()) {
    // The watcher sits on the panel because a part that is switched off could not be relied on to
    // switch itself on again. The loop covers only the children that exist by now, so a new part
    // of the wall has to be spawned before it.
    panel.add<ActiveWhile>(part, [panel] { return static_cast<bool>(panel.sprite().picture()); });
  }
}

}  // namespace

void build_main_menu() {
  spawn_music();
  // An object of this name may be there already when the menu is built, and a second one must not
  // join it.
  if (!find("ZembraAds")) spawn("ZembraAds").with<ZembraAds>();
  build_kitchen();
  build_wall();
  spawn_music_toggle({4.1f, kTopRow}, kButtons);

  // After the toggle, so that the menu has the last word on the music's volume.
  Prop owner = spawn("MainMenu");
  MainMenu& menu = owner.add<MainMenu>();
  // Clear of the strip along the bottom edge, where a wrist rests.
  menu.Playbtn = make_button(spawn("play")
                                 .picture(art("menu/play"), kButtons)
                                 .at({0, -1.42f})
                                 .scaled(0.95f)
                                 .with<Idle>(Idle::Breathe),
                             owner, "Next");
  menu.LangBox = build_language_box(owner);
  make_button(corner_button("LangBtn", "buttons/language", {-4.1f, kTopRow}), owner, "LanguageBtn");
  menu.PrivacyBtn =
      make_button(corner_button("PrivacyBtn", "buttons/privacy", {-4.1f, 1.4f}), owner, "P");
  // Without a privacy page in the settings there is nothing for the button to open, so it is not
  // shown.
  menu.PrivacyBtn.set_active(!settings().privacy_page.empty());
  menu.Consentt = build_consent_panel(owner);
  menu.ExitPopupp = build_exit_popup(owner);
  menu.AddsImages = {build_promotion(owner, 0, art("popups/slime_friends")),
                     build_promotion(owner, 1, art("popups/sweet_friends"))};
  menu.b_bg = spawn("Splash").picture(art("menu/splash"), kSplash);
}

}  // namespace gloop
