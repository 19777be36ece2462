/*
 * Dresses the slime in the chosen colour, lifts the veil while the camera moves in, and leaves a
 * dent for each finished poke. The colour picks both the slime's sprite and the dent template, so
 * the two lists must share their numbering. EatRect counts the pokes and brings in the next button
 * when there are enough.
 */
#include "play/dots/dots_play.h"

#include "shared/dot_stamp.h"
#include "shared/eat_script4.h"
#include "shared/end_button.h"
#include "shared/recipe_colours.h"
#include "shared/steps.h"
#include "shell/music.h"
#include "shell/navigation.h"
#include "shell/overlay_fade.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

// Pairs a GameManager flag with a colour number, which on_start uses as an index into Colors and
// dots.
constexpr RecipeColour kColours[] = {
    {&GameManager::CosmeticSLime, 13}, {&GameManager::MagnetMain, 11},
    {&GameManager::ChoclateSlime, 9},  {&GameManager::MermaidSlime, 8},
    {&GameManager::CheckGli, 7},       {&GameManager::CheckHalo, 4},
    {&GameManager::FloralSlime, 10},   {&GameManager::FrozenCheck, 14},
    {&GameManager::WaterMelon, 12}};

}  // namespace

DotsPlay::DotsPlay() {
  handle("Next", &DotsPlay::Next);
  handle("Btn", &DotsPlay::Btn);
}

void DotsPlay::on_start() {
  log(std::to_string(game().ColorVal));
  const int colour = choose_slime_colour(kColours);
  // The watermelon has a tray of its own, so the trays are swapped and no sprite is set.
  if (game().WaterMelon) {
    WaterMelonpoke[0].deactivate();
    WaterMelonpoke[1].activate();
  } else {
    find("Color").sprite().set(Colors.at(colour));
  }
  find_component<EatScript4>().PokingObject = dots.at(colour);
  run(zoom_in());
  pause_music();
}

Sequence DotsPlay::zoom_in() {
  // Not awaited, so the zoom steps begin while the camera is still sinking.
  Cam.move_y(-0.34f, 0.5f).ease(Ease::Linear);
  co_await zoom_in_steps(Cam, 0.1f, 2, 0.1f);
}

void DotsPlay::on_physics_step() {
  leave_on_back_key(kActivityHub);
  // Takes over the result of the fade, so the veil is left alone after the first false.
  if (ch) ch = fade_overlay(b_bg.sprite());
}

void DotsPlay::Next() { load_scene(kActivityHub); }

void DotsPlay::Btn(int button) {
  if (button == kEndStore) log("Any other platform");
  obey_end_button(button);
}

void DotObj::on_pointer_down() {
  log("A");
  const Vec3 offset = object().position() - pointer_in_world();
  const DotsPlay& play = find_component<DotsPlay>();
  play.dots.at(0).copy_at({});
  play.Hand.move_to(offset.xy(), 0.5f);
  input().pointer_visible = true;
  ActionDownEvent.fire();
}

Object EatRect::slime_dot() {
  const DotsPlay* play = DotsPlay::instance();
  return play ? play->dots.at(game().ColorVal) : Object();
}

void EatRect::DONEhAND() {
  ++AAA;
  slime_dot().copy_at({xay, yay}).set_parent(find("ContainerA"));
  lift(find_component<DotsPlay>().Hand);
  // An exact match, so further pokes still leave dents but don't repeat the reveal.
  if (AAA != kStampsToFinish) return;
  reveal(find("next"));
  find("home").get<TweenAnimation>().play();
  zembra::particles_1();
}

}  // namespace gloop
