// 00.GummyLiquid: gummy bears join the melon, and both melt in the oven.

#include "kit/kit.h"
#include "shared/drag.h"
#include "slime_recipes/watermelon/gummy_thick.h"
#include "slime_recipes/watermelon/melon_bowl.h"
#include "slime_recipes/watermelon/water_melon_col.h"

namespace gloop {
namespace {

constexpr Folder art = kMelonArt;
constexpr Vec2 kBowl{-0.1f, -0.45f};
constexpr float kBowlSize = 1.3f;              // until the oven takes it
constexpr Vec2 kWindow{kOvenDoorShut, -0.5f};  // on the oven
constexpr std::array<std::string_view, kGummyCount> kFlavours{"yellow", "green", "orange", "purple",
                                                              "blue"};

// Glows and hums while the timer knob is off its mark, and rings when it is back.
class OvenLamp : public Component {
 public:
  explicit OvenLamp(Object knob) : knob_(knob) {}

  void on_frame() override {
    const bool baking = knob_.angle() != 0;
    if (baking == std::exchange(lit_, baking)) return;
    object().fade_to(baking ? 1 : 0, 0.4f);
    if (baking) return object().audio().play();
    object().audio().stop();
    object().audio().play_once(sfx("ding"));
  }

 private:
  Object knob_;
  bool lit_ = false;
};

Prop add_bowl() {
  const Prop bowl =
      melon_bowl("BowlWaterMelon").at(kBowl).scaled(kBowlSize).trigger({2.7f, 2.2f}, {0, -0.25f});
  bowl.add<WaterMelonCol>().Pack = art("gummy_pack_open");
  add_melon_balls(bowl);
  bowl.spawn("Liquid").picture(art("juice"), order::kMix).faded(0);
  bowl.spawn("Smoke").emits(puffs({1.6f, 0.2f}), order::kStream);

  constexpr Vec3 kLying[] = {// x, y and angle
                             {-0.3f, 0.2f, 20},
                             {0.35f, 0.2f, -25},
                             {-0.75f, 0.02f, 40},
                             {0.78f, 0, -45},
                             {0, -0.08f, 5}};
  const Prop gummies = bowl.spawn("G");
  for (int i = 0; i < kGummyCount; ++i) {
    const Prop gummy =
        gummies.spawn("G" + std::to_string(i)).at(kLying[i].xy()).turned(kLying[i].z);
    gummy.picture(art("gummy", kFlavours[i]), order::kMix + 1).hidden();
  }
  return bowl;
}

void add_oven(const Object& scene) {
  constexpr int kDoor = order::kItem + 5;
  const Prop oven = spawn("Oven").at({-9, 0.77f}).picture(art("oven"), order::kTable);
  oven.trigger({3.6f, 3}, kWindow).with<Ovencol>();
  // The door slides away into the oven's side.
  oven.spawn("OvenGate").at(kWindow).picture(art("oven_door"), kDoor).masked(Masking::InsideMasks);
  oven.spawn("doorway").at(kWindow).with<SpriteMask>(art("oven_door"), kDoor, kDoor);
  oven.child("doorway").get<SpriteMask>().cutoff = 0.05f;

  const Prop pin = oven.spawn("Pin").at({1.88f, -0.5f, -1}).picture(art("knob"), order::kTable + 1);
  make_button(pin, scene, "PinRotate").off<BoxCollider>();
  hint_hand("hand", pin.local_position().xy()).under(oven).hidden();
  const Prop lamp = oven.spawn("lamp").at(kWindow).picture(art("oven_glow"), order::kTable + 1);
  lamp.faded(0).looping_sound(sfx("oven_hum")).with<OvenLamp>(pin);
}

}  // namespace

void build_gummy_liquid() {
  set_stage(art("juice_stall"));
  const Object scene = add_controller<GummyThick>().object();
  const Prop bowl = add_bowl();
  // It leaves as soon as the bowl moves aside, for the oven is about to land in its place.
  const Prop melon = half_melon("Scooped melon").at({-3.3f, 0.1f}).scaled(0.6f);
  melon.add<Once>([bowl] { return bowl.position().x != kBowl.x; },
                  [melon] { send_out(melon, -7, 0.8f, Ease::InBack); });
  const Prop pack = guide_to(item<Drag>("candy-pack", art("gummy_pack")), bowl);
  add_stream(pack.spawn("stream").at({-0.5f, 0.8f}),
             {Flow::Bits, kWhite, kBowl.y, 1.9f, 230, 0.7f, art.variants("gummy", kFlavours)});
  add_oven(scene);
  hint_hand("hand1", {2.89f, -0.8f}, Gesture::drag_to({-2.3f, 0.2f})).hidden();
  next_button("next", scene, "Next").at(next_waits_at(0.9f));  // above the bowl
}

}  // namespace gloop
