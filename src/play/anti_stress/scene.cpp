// The anti-stress set: five toys in one window, the buttons that switch them, and the menu.

#include "engine/draw/clip_area.h"
#include "engine/widgets/widgets.h"
#include "kit/kit.h"
#include "play/anti_stress/game_controller.h"
#include "play/anti_stress/toys.h"

namespace gloop {
namespace {

// The set stands here in the world, so that the bubbles, which rise at x = 0 to 3, are centred.
constexpr float kMiddleX = 1.5f;
constexpr float kSlideTime = 0.4f;

// One value of an object that a pair of clips moves there and back.
struct Slide {
  Object target;
  Channel channel;
  float here, there;
};

// The player rests until it is told to play one of the two.
Prop with_slides(const Prop& player, std::string going, std::string coming,
                 const std::vector<Slide>& slides) {
  Clip go(kSlideTime, std::move(going)), come(kSlideTime, std::move(coming));
  for (const auto& [target, channel, here, there] : slides) {
    go.on(target).track(channel, {{0, here}, {kSlideTime, there}}, Ease::OutQuad);
    come.on(target).track(channel, {{0, there}, {kSlideTime, here}}, Ease::OutQuad);
  }
  return player.clip(Clip(kSlideTime)).clip(go).clip(come);
}

// Lets a clip zoom the camera, by the scale of its object.
class ZoomByScale : public Component {
 public:
  void on_frame() override { camera().zoom = object().scale().x; }
};

// Windowed, the camera steps back until the toys sit in a frame, clear of all buttons.
Prop add_window(GameController& game) {
  const Prop eye = Prop(camera().object()).at({kMiddleX, 0, -10}).with<ZoomByScale>();
  camera().background = rgb(0xcdb8f7);
  game.GAME = with_slides(eye, "Windowed", "Fullscreen",
                          {{eye, Channel::Scale, 1, 0.68f}, {eye, Channel::Y, 0, -1.4f}});

  const Prop window = spawn("Window").at({kMiddleX, 0});
  window.with<Plate>(Rect::around({}, kView.size() + Vec2{0.3f, 0.3f}), kWhite,
                     order::kBackdrop - 1, 0.2f);
  return window.with<ClipArea>(Rect::around({}, kView.size() + Vec2{0.01f, 0.01f}));
}

Prop add_button(const Prop& place, const char* picture, const Object& target, const char* message) {
  return place.picture(kToyArt(picture), order::kPanel + 1).with<Button>(target, message);
}

void add_toy_row(const GameController& game) {
  // Shown, the row stands clear of the strip along the bottom edge where a wrist rests.
  constexpr float kShownY = -2, kHiddenY = -4.1f;
  const std::pair<const char*, Object> toys[] = {{"slime", game.slimeObject},
                                                 {"shapes", game.gameParent},
                                                 {"soap", game.soapParent},
                                                 {"bubbles", game.soapBubblesParent},
                                                 {"wrap", game.wrapBubblesParent}};
  BottomScroll& row = add_controller<BottomScroll>();
  const Prop panel = overlay().spawn("ToyRow").at({0, kShownY});
  add_panel(panel.spawn("Tray").at({0, -0.05f}), {6.1f, 1.25f}, order::kPanel, rgb(0xe9dcff));
  const Prop buttons = panel.spawn("Buttons");
  for (int slot = -2; const auto& [name, toy] : toys) {
    const Prop tile = buttons.spawn(name).at({1.16f * slot++, -0.02f}).scaled(0.92f);
    tile.picture(kKit("tile"), order::kPanel + 1).with<Button>();
    const Prop mark = tile.spawn("Chosen").picture(kKit("tile_chosen"), order::kPanel + 2);
    tile.with<ActiveWhile>(mark, [toy = toy] { return toy.active(); });
    tile.spawn("Icon").picture(kToyArt("toy", name), order::kPanel + 3);
  }

  add_button(panel.spawn("CloseRow").at({-3.65f, 0}), "down", row.object(), "CloseBottomScroll");
  const Prop opener = overlay().spawn("OpenRow").at({-2.6f, kHiddenY});
  add_button(opener, "up", row.object(), "OpenBottomScroll");

  row.gameController = game.object();
  row.buttonsParent = buttons;
  row.bottomScrollPanelAnimator = with_slides(
      panel, "Close", "Open",
      {{panel, Channel::Y, kShownY, kHiddenY}, {opener, Channel::Y, kHiddenY, kShownY}});
}

void add_side_buttons(const GameController& game) {
  const auto add = [&](const char* name, float y, const char* picture, const char* message) {
    return add_button(overlay().spawn(name).at({-4.2f, y}), picture, game.object(), message);
  };
  add("OpenMenu", 1.4f, "sounds", "ShowMenu");
  add("View", 0.3f, "view", "FullscreenButton");
  // It would lay the next toy over a bubble toy, so it shows only with those that it goes round.
  const Prop next = add("NextToy", -0.8f, "next_toy", "NextGame");
  game.object().add<ActiveWhile>(next, [&game] {
    return game.slimeObject.active() || game.gameParent.active() || game.soapParent.active();
  });
}

}  // namespace

void build_anti_stress() {
  constexpr float kMenuWaitsY = 6.6f;
  add_effects();
  GameController& game = add_controller<GameController>();

  const Prop menu = overlay().spawn("Menu").at({0, kMenuWaitsY});
  game.MENU = with_slides(menu, "Open", "Close", {{menu, Channel::Y, kMenuWaitsY, 0}});
  const Object slime_volume = add_sound_menu(menu, game.object());

  const Prop window = add_window(game);
  game.slimeScrollView = overlay().spawn("SlimeList").at({4.02f, 0.2f});
  // Beside the bubble wrap, with a little room from the sheet and from the right edge.
  game.resetWrapButton = overlay().spawn("Refill").at({4.18f, 0.65f}).scaled(0.9f);
  add_slime_toy(game.slimeObject = window.spawn("SlimeToy"), game.slimeScrollView, slime_volume);
  add_shapes_toy(game.gameParent = window.spawn("ShapesToy"));
  add_soap_toy(game.soapParent = window.spawn("SoapToy"));
  add_bubbles_toy(game.soapBubblesParent = window.spawn("BubblesToy"));
  add_wrap_toy(game.wrapBubblesParent = window.spawn("WrapToy"), game.resetWrapButton);

  add_toy_row(game);
  add_side_buttons(game);
}

}  // namespace gloop
