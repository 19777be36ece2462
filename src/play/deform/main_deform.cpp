#include "play/deform/main_deform.h"

#include "kit/kit.h"
#include "play/deform/deform_selection.h"
#include "play/meshes/soft_ball.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"

namespace gloop {
namespace {

void resume_music() { find("BGS").audio().play_if_silent(); }

}  // namespace

void MainDeform::on_start() {
  if (AudioSource& music = find("BGS").audio(); music.playing()) music.pause();
  DeformObj.get<MeshRenderer>().material.texture = Deform.at(GameManager::Instance().DefornInt);
}

void MainDeform::on_frame() {
  if (input().back_held()) Next();
}

void MainDeform::Next() {
  resume_music();
  load_scene(kDeformLooksScene);
}

void build_deform_toy() {
  add_backdrop(kDeformArt("stage"));
  add_effects();
  home_button(cue([] {
                resume_music();
                go_home();
              }),
              "Go");

  MainDeform& toy = add_controller<MainDeform>();
  toy.Deform = kDeformArt.variants("skin", kDeformLooks);
  toy.DeformObj = add_soft_ball(spawn("Toy").at({0, 0.15f}), {.gloss = 0.85f}, 2.35f);
  make_button(spawn("Looks").at({4, 2.45f}).picture(kDeformArt("looks"), order::kButton),
              toy.object(), "Next");
}

}  // namespace gloop
