#include "play/dots/dots_play.h"

#include "shared/dot_stamp.h"
#include "shared/eat_script4.h"
#include "shared/recipe_colours.h"
#include "shell/music.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr RecipeColour kColours[] = {
    {&GameManager::CosmeticSLime, 13}, {&GameManager::MagnetMain, 11},
    {&GameManager::ChoclateSlime, 9},  {&GameManager::MermaidSlime, 8},
    {&GameManager::CheckGli, 7},       {&GameManager::CheckHalo, 4},
    {&GameManager::FloralSlime, 10},   {&GameManager::FrozenCheck, 14},
    {&GameManager::WaterMelon, 12}};

constexpr float kVeilFadePerStep = 0.01f;

}  // namespace

DotsPlay::DotsPlay() {
  handle("Next", &DotsPlay::Next);
  handle("Btn", &DotsPlay::Btn);
}

void DotsPlay::on_start() {
  const GameManager& game = GameManager::Instance();
  log(std::to_string(game.ColorVal));
  const int colour = choose_slime_colour(kColours);
  if (game.WaterMelon) {
    WaterMelonpoke[0].deactivate();
    WaterMelonpoke[1].activate();
  } else {
    find("Color").sprite().set(Colors.at(colour));
  }
  find_component<EatScript4>().PokingObject = dots.at(colour);
  run(zoom_in());
  if (music().playing()) music().pause();
}

Sequence DotsPlay::zoom_in() {
  Cam.move_y(-0.34f, 0.5f).ease(Ease::Linear);
  for (int step = 0; step < 2; ++step) {
    co_await seconds(0.1f);
    Cam.get<Camera>().zoom += 0.1f;
  }
}

void DotsPlay::on_physics_step() {
  if (input().back_held()) load_scene(kActivityHub);
  if (!ch) return;
  SpriteRenderer& veil = b_bg.sprite();
  veil.color = kWhite.with_alpha(veil.alpha() - kVeilFadePerStep);
  ch = veil.alpha() > 0;
}

void DotsPlay::Next() { load_scene(kActivityHub); }

void DotsPlay::Btn(int button) { END_BUTTON(button); }

void DotObj::on_pointer_down() {
  log("A");
  const Vec3 offset = object().position() - pointer_in_world();
  const DotsPlay& play = find_component<DotsPlay>();
  play.dots.at(0).copy_at({});
  play.Hand.move_to(offset.xy(), 0.5f);
  input().pointer_visible = true;
  if (ActionDownEvent) ActionDownEvent();
}

void DragDots::on_pointer_down() {
  offset = object().position() - pointer_in_world();
  input().pointer_visible = false;
  if (ActionDownEvent) ActionDownEvent();
}

void DragDots::on_pointer_drag() {
  object().set_position(pointer_in_world() + offset);
  if (ActionMoveEvent) ActionMoveEvent();
}

void DragDots::on_pointer_up() {
  input().pointer_visible = true;
  if (ActionUpEvent) ActionUpEvent();
}

Object EatRect::slime_dot() {
  const DotsPlay* play = DotsPlay::instance();
  return play ? play->dots.at(GameManager::Instance().ColorVal) : Object();
}

void EatRect::DONEhAND() {
  ++AAA;
  slime_dot().copy_at({xay, yay}).set_parent(find("ContainerA"));
  lift(find_component<DotsPlay>().Hand);
  if (AAA != kStampsToFinish) return;
  const Object next = find("next");
  next.show();
  next.collider().enable();
  find("home").get<TweenAnimation>().play();
  zembra::particles_1();
}

}  // namespace gloop
