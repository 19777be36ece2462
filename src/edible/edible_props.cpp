/*
 * Builds props for several scenes and hands them to the controllers, which later reach a prop's
 * parts by child number, so the order of the spawns must be kept. Two components work by watching:
 * one starts a closing show when its button moves, the other keeps the hint hand on the next thing
 * to drag.
 */
#include "edible/edible_props.h"

namespace gloop {

Prop add_scissors(PackStep& scene, std::string cut_sound) {
  spawn(std::move(cut_sound)).sound(sfx("scissors"));
  // Low enough to pass clear of the home button on their way in.
  const Prop scissors = bobbing_item("Scissors", kFood("scissors_open"), {-8, -0.6f});
  scissors.sprite().order = order::kItem + 2;
  scene.Scissor = press_button(scissors, scene.object(), "Kainchi").off<TouchButton>();
  scene.KainchiSp = kFood("scissors_closed");
  return guide(scissors, Gesture::tap());
}

void add_marshmallows_and_oil(MarshmallowStep& scene) {
  // MainBowl must be set before the call: both streams land 0.1 below its position.
  const float surface = scene.MainBowl.position().y - 0.1f;
  const Prop bag = item<DragEadible>("Marshmallow", kFood("bag"), {2.76f, -0.5f});
  Pour tumble{.flow = Flow::Bits, .lands_at = surface, .time = 3.2f};
  tumble.bits = kFood.variants("marshmallow", std::array{"vanilla", "rose", "mint"});
  const Prop mouth = add_stream(bag.spawn("stream").at({-0.2f, 0.6f}), tumble);
  mouth.audio().clip = Folder{"edible"}.sound("soft_tumble");
  mouth.particles().style.rate = 9;
  scene.MarshMellow = guide_to(bag, scene.MainBowl);
  scene.MarshSp = kFood("bag_open");

  add_scissors(scene, "CutSound");

  const Prop oil = bobbing_item("Oil", kFood("oil"), {8, -0.5f}).with<Shadow>();
  add_stream(oil.spawn("stream").at({0, 1}), {Flow::Water, kOilYellow, surface});
  // pour_oil() takes child 0 for the stream and child 1 for the cap, so the cap is spawned second.
  oil.spawn("cap").picture(kFood("cork"), order::kItem - 1).at({0, 1.05f});
  scene.oil = guide_to(oil, scene.MainBowl);
}

void add_stir_effects(Vec2 at, const ParticleStyle& particles, Sound loop) {
  spawn("Tp1").at(at).emits(particles, order::kStream);
  spawn("MixingSound").looping_sound(loop);
}

Prop stir_tool(std::string name, Sprite picture, Vec3 at, const Object& mix, std::string bar) {
  const Prop prop = tool<DragEadible>(std::move(name), picture, at);
  prop.sprite().order = order::kVesselFront - 1;  // it dips into the vessel
  DragEadible& drag = prop.get<DragEadible>();
  drag.Fani = mix;
  // add_stir_effects() must have run before, as it spawns this sound.
  drag.MixingSound = find("MixingSound");
  drag.Bar = progress_bar(std::move(bar), {0, 2.7f}).inactive();
  return prop;
}

Prop add_stove(Vec2 at) {
  const Prop stove = spawn("Stove").at(at).picture(kFood("stove"), order::kTable);
  const Clip flicker = Clip(0.7f).looping().swing(Channel::Alpha, 0.65f, 1);
  stove.spawn("heat").picture(kFood("heat"), order::kTable + 1).clip(flicker);
  return stove;
}

Sequence Finale::await_cue() {
  // The button must be at its waiting place by on_start, since the show starts in the first frame
  // that finds it anywhere else.
  const Vec3 waiting_place = object().position();
  while (object().position() == waiting_place) co_await next_frame();
  co_await show_();
}

void LeadingHand::on_frame() {
  // The moves are tried in order, and a thing that no longer exists is skipped: with the first
  // gone, the hand goes to the second. With none left it stays where it was.
  const auto move = std::ranges::find_if(moves_, [](const Move& m) { return bool{m.thing}; });
  // While something is carried, the hand goes on showing the way from where it lay.
  if (move == moves_.end() || (pointer().held && is_under(move->thing, pointer().position))) return;
  object().set_position(move->thing.position().xy());
  object().get<HintHand>().gesture = Gesture::drag_to(move->target.position().xy());
}

}  // namespace gloop
