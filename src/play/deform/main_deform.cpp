/*
 * Puts the chosen look's texture on the toy and pauses the music, which Next starts again on the
 * way back to the list.
 */
#include "play/deform/main_deform.h"

#include "engine/mesh/mesh_renderer.h"
#include "play/deform/deform_selection.h"
#include "shell/game_manager.h"
#include "shell/music.h"
#include "shell/navigation.h"

namespace gloop {

void MainDeform::on_start() {
  pause_music();
  // A number outside the list makes at() throw.
  DeformObj.get<MeshRenderer>().material.texture = Deform.at(GameManager::Instance().DefornInt);
}

void MainDeform::on_frame() {
  if (input().back_held()) Next();
}

void MainDeform::Next() {
  music().play_if_silent();
  load_scene(kDeformLooksScene);
}

}  // namespace gloop
