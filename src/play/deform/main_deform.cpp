#include "play/deform/main_deform.h"

#include "engine/mesh/mesh_renderer.h"
#include "play/deform/deform_selection.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"

namespace gloop {

void resume_music() { find("BGS").audio().play_if_silent(); }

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

}  // namespace gloop
