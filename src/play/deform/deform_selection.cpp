/*
 * Stores the number of the tapped toy in the GameManager and opens the toy scene, where MainDeform
 * reads it back as an index.
 */
#include "play/deform/deform_selection.h"

#include "engine/widgets/widgets.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"

namespace gloop {

DeformSelection::DeformSelection() {
  handle("SelectColors", &DeformSelection::SelectColors);
  handle("Home", &DeformSelection::Home);
  handle("Next", &DeformSelection::Next);
}

void DeformSelection::on_start() { run(auto_scroll(find("Panel (1)"), {1, 1}, {0, 0}, 2)); }
void DeformSelection::on_frame() { leave_on_back_key(); }

void DeformSelection::SelectColors(int Select) {
  // Set before the scene change, because MainDeform::on_start reads it; 3 stands for the penguin,
  // counting from zero.
  GameManager::Instance().DefornInt = Select;
  ClickSound.audio().play();
  log("B");
  load_scene(kDeformToyScene);
}

void DeformSelection::Home() { load_scene(kSelectionHub); }

}  // namespace gloop
