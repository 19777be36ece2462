// The squishy toy: an animal on the nursery rug, out of which slime and coins are squeezed.

#include "engine/widgets/widgets.h"
#include "kit/kit.h"
#include "play/squishy_toy/squishy_toy.h"

namespace gloop {
namespace {

constexpr Folder art{"play/squishy_toy"};
constexpr std::array kToys{"cat", "bunny", "bear", "pig", "chick", "panda"};
constexpr std::array kOozes{"green", "mermaid", "glitter", "lava", "galaxy"};

constexpr Vec2 kToyPlace{0, -0.7f};
constexpr Vec2 kMouth{0, 0.16f};  // from a toy's pivot: where its ooze hangs from, behind it
constexpr Vec2 kPursePlace{3.6f, 2.6f};

// The ooze lies behind the toy, so that it comes out from under it.
enum Order { kLedge, kOoze, kFlyingCoins, kToy };

// While the toy is squeezed it trembles and coins fly out; when let go it springs back.
class Squeezing : public Component {
 public:
  explicit Squeezing(Object scene) : scene_(scene) {}

  void on_frame() override {
    const bool held = scene_.get<SquishyToy>().strt;
    if (held == std::exchange(held_, held)) return;
    object().get<Wobble>().set_enabled(held);
    held ? object().particles().play() : object().particles().stop();
    object().audio().play_once(sfx(held ? "rubber" : "boing"));
    object().clips().play("spring");
  }

 private:
  Object scene_;
  bool held_ = false;
};

void pop_up(const char* name, Sprite picture, Vec2 at, float size, std::vector<Sound> sounds) {
  const Prop prop = spawn(name).at(at).picture(picture, kToy).touch_box();
  prop.with<Jiggle>(std::move(sounds)).scaled(0);
  prop.scale_to({size, size}, 0.9f).ease(Ease::OutElastic);
}

// When the toy has leapt away, it bounces back in beside all that was squeezed out of it.
void encore(const SquishyToy& scene) {
  pop_up("Heap", Folder{"play/hand_slime"}("heap", kOozes.at(scene.RandomNumber)), {0, -2.2f}, 0.5f,
         squishes());
  // The toy and the coins sit out at the ends of the rug, clear of the end buttons above.
  pop_up("Rested toy", scene.BeforeQuish.at(scene.ToysNumber), {-3.1f, -2.05f}, 0.46f,
         {sfx("rubber"), sfx("boing")});
  pop_up("Hoard", art("hoard"), {3, -2.1f}, 1, {sfx("coin")});
}

Clip spring() {
  return Clip(0.5f, "spring")
      .track(Channel::PoseScaleX, {{0, 0.9f}, {0.12f, 1.07f}, {0.3f, 0.97f}, {0.5f, 1}})
      .track(Channel::PoseScaleY, {{0, 1.12f}, {0.12f, 0.92f}, {0.3f, 1.04f}, {0.5f, 1}});
}

Prop add_toy(const SquishyToy& scene) {
  const Prop toy = spawn("Toy").at(kToyPlace).picture(scene.BeforeQuish[0], kToy).touch_box();
  TouchButton& press = toy.add<TouchButton>(scene.object(), "Up");
  press.TouchDown = "Down";
  // No swelling, no pause and no click: the squeeze begins with the touch.
  press.targetScale = 1;
  press.pressedWaitTime = 0;
  press.buttonDownSound = {};

  toy.emits({.pictures = {Sprite("shell/hub/coin")},
             .rate = 7,
             .loop = true,
             .life = {1.2f},
             .speed = {6.5f, 8},
             .spread = 70,
             .gravity = 10,
             .size = {0.55f, 0.8f},
             .spin = {-200, 200}},
            kFlyingCoins);
  toy.with<Shadow>().with<AudioSource>().with<Wobble>().off<Wobble>().get<Wobble>().strength =
      0.45f;
  guide(toy.clip(spring()).with<Squeezing>(scene.object()), Gesture::hold());
  return toy.inactive();
}

// A little cat on a ledge shows what the toys do: it dribbles at every touch of the list.
void add_display_toy(const Prop& panel, const SquishyToy& scene) {
  const Prop display = panel.spawn("Display").at({-2.75f, 2.1f}).scaled(0.36f);
  display.spawn("Ledge").at({0, -0.74f}).scaled(3).picture(art("ledge"), kLedge);
  display.spawn("Toy").picture(scene.BeforeQuish[0], kToy).with<ToySquishScript>();
  display.spawn("slime-1").at(kMouth).scaled(1, 0).picture(scene.MouthSprites[0], kOoze);
}

Prop add_list(const SquishyToy& scene) {
  const Prop panel = spawn("Toys");
  panel.spawn("Title").at({0.2f, 2.3f}).text("Pick a toy!", headline(0.7f), kToy);
  add_display_toy(panel, scene);
  ScrollView& list =
      add_scroll_view(panel.spawn("P").at({0, -1.3f}),
                      Rect::around({0, 0.6f}, {kView.width(), 3.6f}), Scrolls::Horizontally);
  for (int number = 0; number < std::ssize(kToys); ++number) {
    const Prop toy = list.content().spawn("Cell").spawn("Choice" + std::to_string(number));
    toy.at({0, -0.6f}).scaled(0.66f).picture(scene.BeforeQuish[number], kToy);
    toy.spawn("Shadow").at({0, -0.7f}).scaled(2.5f).picture(kProps("shadow"), kLedge);
    toy.with<Button>(scene.object(), "SlectToys", number);
  }
  // Three whole toys fill the width, with room at the ends for the arrows.
  list.lay_out_row({kView.width() / 3, 3.6f});
  add_more_cues(Prop(panel.child("P")), -0.3f, kToy + 1);
  guide(find("Choice1"), Gesture::tap());
  return panel;
}

void add_score(SquishyToy& scene) {
  const Prop purse = spawn("Purse").at(kPursePlace);
  const TextStyle style{.size = 0.42f, .max_width = 1.15f};
  scene.CoinText = add_readout(purse, kKit("score_plate"),
                               {"Score", {0.3f, 0}, style, std::to_string(SquishyToy::ToyInt())});
  scene.CoinPrefab = purse.spawn("Coin")
                         .at({-0.62f, 0})
                         .picture(Sprite("shell/hub/coin"), order::kButton)
                         .clip(Clip(0.9f).looping().swing(Channel::PoseScaleX, 1, -1))
                         .off<ClipPlayer>();
}

}  // namespace

void build_squishy_toy() {
  set_stage(art("nursery"));
  SquishyToy& scene = add_controller<SquishyToy>();
  scene.BeforeQuish = art.variants("resting", kToys);
  scene.afterQuish = art.variants("squeezed", kToys);
  scene.MouthSprites = art.variants("ooze", kOozes);
  scene.PanelToysss = add_list(scene);
  scene.Toysscne = scene.Toy = add_toy(scene);
  scene.slime = spawn("Ooze")
                    .at(kToyPlace + kMouth)
                    .scaled(1, 0)
                    .picture(scene.MouthSprites[0], kOoze)
                    .with<Wobble>()
                    .as_template();
  hint_hand("hand", {0.7f, -0.5f}, Gesture::hold()).hidden();

  add_score(scene);
  scene.BlackBar = empty_bar("Bar", {0, 2.6f}).hidden();
  scene.BarImage = scene.BlackBar.child("fill");
  scene.SlimeSound = spawn("SlimeSound").looping_sound(sfx("pipe_cream"));
  scene.Coins = spawn("Coins").looping_sound(sfx("coin"));
  scene.Coins.audio().volume = 0.4f;
  scene.Soundsss = find("Sounds");
  scene.Buttons1 = end_buttons(
      spawn("Buttons").at({0, 5}).scaled(1.4f), scene.object(), "Btn",
      {.home = SquishyToy::kHome, .store = SquishyToy::kStore, .replay = SquishyToy::kAgain});
  guide(scene.Buttons1.child("end replay"), Gesture::tap());
  scene.object().add<Once>(
      [&scene] { return !scene.Toy || scene.Toy.position().y <= kView.bottom; },
      [&scene] { encore(scene); });
}

}  // namespace gloop
