/*
 * Builds the bakehouse: the dish with its layers, the oven with its door, dial and glow, the timer
 * bar, and the sounds and hands that the baking code finds by name. The dish and oven buttons
 * start switched off, and so does the oven's clip, as the step turns them on when their turn
 * comes. Children are spawned in the order in which the baking code indexes them.
 */
#include "edible/edible_props.h"
#include "edible/oven/bake_eatable.h"

namespace gloop {
namespace {

constexpr Folder art{"edible/oven"};

constexpr Vec2 kDial{1.98f, -0.3f};  // on the oven

void add_dish(BakeEatable& scene) {
  const Prop dish = vessel("Dish", art("dish_back"), art("dish_front")).at({-0.9f, -0.61f});
  scene.Smoke = dish.spawn("Smoke").at({0, 0.2f}).emits(puffs({1.8f, 0.3f}), order::kStream);
  // Marshmallows, oil and the melted layer keep this order, because the baking fades them as
  // children 1, 2 and 3. A layer added between them would shift which picture fades.
  scene.MarshmellowIn = add_layer(dish, "marshmallows", kFood("heap")).scaled(0.82f).faded(0);
  add_layer(dish, "oil", kFood("drizzle"), {0, 0.05f});
  // Fully transparent at first; the baking fades it in while the two layers before it fade out.
  add_layer(dish, "melted", art("melted")).scaled(1).faded(0);
  dish.trigger({2.6f, 2}, {0, -0.25f});
  scene.MainBowl = press_button(dish, scene.object(), "BowlClick").off<TouchButton>();
  dish.get<TouchButton>().targetScale = 1;  // it changes parents under the finger
}

void add_oven(BakeEatable& scene) {
  // The oven and its glow are drawn two steps and one step behind a vessel's back, so the dish
  // shows in front of them. The door is child 0 and the glow child 2 to the code that moves and
  // hides them.
  const Prop oven = spawn("Oven").at({-9, 0}).picture(art("oven"), order::kVesselBack - 2);
  oven.spawn("door").at({kDoorShut, 0}).picture(art("door"), order::kStream + 2);
  const Prop dial = oven.spawn("Dial").at({kDial.x, kDial.y, -1}).picture(art("dial"), 5);
  const Prop glow =
      oven.spawn("glow").at({kDoorShut, 0}).picture(art("glow"), order::kVesselBack - 1);
  oven.clip(Clip(0.8f)
                .looping()
                .swing(Channel::PoseScaleY, 1, 1.012f, 4)
                .on(glow.faded(0))
                .swing(Channel::Alpha, 0.85f, 1));
  scene.Oven = oven.off<ClipPlayer>();
  scene.OvenBtn =
      press_button(dial.box({1.2f, 1.2f}), scene.object(), "clickbtn").off<TouchButton>();
}

Prop timer_bar() {
  const Prop bar = spawn("Bar").at({0.2f, 2.2f}).scaled(0.8f);
  // Each spawn returns the new child, so the calls nest: the marker is the bar's first grandchild
  // and the trail hangs from the marker. In 5 s the marker covers 6.4 units, from -3.2 to 3.2.
  bar.spawn("track")
      .picture(art("timer"), order::kPanel)
      .spawn("marker")
      .at({-kTimerEnd, 0})
      .picture(art("marker"), order::kPanel + 2)
      .clip(bob())
      .spawn("trail")
      .emits(twinkles({0.5f, 0.6f}), order::kPanel + 1);
  return bar.inactive();
}

}  // namespace

void build_marshmallow_oven() {
  set_stage(art("bakehouse"));
  BakeEatable& scene = add_controller<BakeEatable>();
  add_dish(scene);
  add_marshmallows_and_oil(scene);
  scene.oil.add<DragEadible>();
  add_oven(scene);
  scene.Bar = timer_bar();

  MarshmellowCol& dish = scene.MainBowl.add<MarshmellowCol>();
  // The scissors and the oven are handed over only here, after the calls that make them.
  dish.Kainchi = scene.Scissor;
  dish.Oven = scene.Oven;

  spawn("Alarm").looping_sound(sfx("oven_hum"));
  spawn("Ding").sound(sfx("ding"));
  hint_hand("hand", {2.79f, -0.7f}).hidden();
  // The dial's place on the oven serves as a place in the scene, because the oven stands at {0, 0}
  // by the time this hand is shown.
  hint_hand("hand1", kDial).hidden();
  // The dish is served where the button usually comes in, so it comes above the dish, on a bare
  // stretch of wall.
  next_button("next", scene.object(), "Next").at(next_waits_at(1.35f));
}

}  // namespace gloop
