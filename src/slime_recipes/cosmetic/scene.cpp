// A heart of pearls is traced off the slime, twelve pieces of make-up go in, and it is kneaded.

#include "shared/rub_pieces.h"
#include "slime_recipes/cosmetic/drag_cosmetic.h"
#include "slime_recipes/cosmetic/items.h"
#include "slime_recipes/cosmetic/line_destroy.h"
#include "slime_recipes/vanity/vanity.h"

namespace gloop {
namespace {

// In the middle of the places where the items land.
constexpr Vec2 kDishPlace{0.45f, 0.15f};
constexpr Vec2 kTrayPlace{-3.5f, -0.2f};

// On a tray: when it opens, the hint hand starts from an item that is still there.
class PointsOutItem : public Component {
 public:
  void on_enable() override {
    if (object().child_count() > 0) find("HandIndi").set_position(object().child(0).position());
  }
};

// Ticks the button off and shuts its tray when the last item has been taken.
Prop ticked_when_empty(const Prop& button, const Object& tray) {
  const auto tick_off = [=] {
    tray.deactivate();
    button.child("tick").show();
    button.remove<TouchButton>();
    button.clips().disable();
  };
  return button.with<Once>([tray] { return tray && tray.child_count() == 0; }, tick_off);
}

// The right half of the heart, from its dip (0) to its point (1).
Vec2 heart_point(float t) {
  constexpr Vec2 a{0, 0.55f}, b{0.7f, 1.75f}, c{2.7f, 0.4f}, d{0, -1.4f};
  const float s = 1 - t;
  return a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + d * (t * t * t);
}

// Some 30 pearls, each far easier to hit than it looks.
void add_pearl_heart() {
  constexpr float kPearlGap = 0.29f;
  constexpr float kPearlReach = 0.7f;
  const Prop pearls = spawn("Pearls").at(kDishPlace);
  const auto add_pearl = [&](Vec2 at) {
    add_rub_piece(pearls, at, kPearlReach).picture(kVanity("pearl"), order::kContents + 1);
  };
  Vec2 last = heart_point(0);
  add_pearl(last);
  add_pearl(heart_point(1));
  for (float t = 0; t < 0.985f; t += 0.002f) {
    if ((heart_point(t) - last).length() < kPearlGap) continue;
    last = heart_point(t);
    add_pearl(last);
    add_pearl({-last.x, last.y});
  }

  LineDestroy& tracing = add_controller<LineDestroy>();
  tracing.LineColliders = pearls;
  tracing.Liness = spawn("Line").at(kDishPlace).picture(kVanity("heart_line"), order::kContents);
  tracing.hand = hint_hand("hand", kDishPlace + heart_point(0), Gesture::stir(kDishPlace, 1.25f));
  tracing.StretchSound = spawn("Stretch").looping_sound(sfx("stretch"));
}

void add_trays(CosmeticSlimeScript& scene) {
  float y = 1.7f;
  for (const char* kind : {"lipstick", "polish", "kit"}) {
    const Prop tray =
        spawn(std::string(kind) + " tray").at(kTrayPlace).inactive().with<PointsOutItem>();
    scene.AllPanels.push_back(add_panel(tray, {2.2f, 3.4f}, order::kTable, rgb(0xfff6fb)));

    const int number = static_cast<int>(scene.AllPanels.size());
    const Prop button = category_button(kind, y, scene.object(), "Btns", number);
    button.spawn("tick").at({0.42f, -0.42f}).picture(kVanity("tick"), order::kButton + 1).hidden();
    scene.SelectionBtns.push_back(ticked_when_empty(button, tray));
    y -= 1.55f;
  }
  hint_hand("HandIndi", kTrayPlace, Gesture::drag_to(kDishPlace)).hidden();
}

Prop add_kneading_hand(const Prop& dish, std::vector<Object> on_slime) {
  const Prop hand = spawn("HandCosmetic").at({0.6f, 6.6f});
  hand.picture(kProps("kneading_hand"), order::kItem)
      .touch_box()
      .clip(Clip(0.5f)
                .looping()
                .swing(Channel::PoseScaleX, 1, 1.12f)
                .swing(Channel::PoseY, 0, -0.12f))
      .off<ClipPlayer>();
  DragCosmetic& drag = hand.add<DragCosmetic>();
  drag.Fani =
      add_dish_mix(dish, "Fani", kVanity("marbled_mix", "cosmetic"), "StopCosmeticHand").faded(0);
  drag.MixingSound = spawn("MixingSound").looping_sound(sfx("knead"));
  drag.Allobjs = std::move(on_slime);
  return guide(hand, Gesture::stir(kDishPlace, 0.7f));
}

}  // namespace

void build_cosmetic_slime() {
  set_stage(kVanity("table", "purple"));
  CosmeticSlimeScript& scene = add_controller<CosmeticSlimeScript>();
  const Prop dish = slime_dish(kDishPlace).trigger({3, 3.4f});
  CosmeticCol& bowl = dish.add<CosmeticCol>();
  add_pearl_heart();
  add_trays(scene);
  scene.HandSlime = add_kneading_hand(dish, add_cosmetic_items(scene, bowl));

  for (const Object& tray : scene.AllPanels) {
    for (const Object& item : tray.children()) guide_to(item, dish);
  }
  for (const Object& button : scene.SelectionBtns) guide(button, Gesture::tap());

  scene.popUp = spawn("popUp")
                    .at(kDishPlace)
                    .picture(kVanity("recipe_card", "red"), order::kPanel)
                    .clip(pop_in())
                    .inactive();
  next_button("next", scene.object(), "Next");
}

}  // namespace gloop
