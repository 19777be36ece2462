/*
 * Records which activity was chosen and loads the scene for it. Buttons reach the methods by the
 * names given in the constructor, and both level handlers share one function.
 */
#include "play/hand_slime/hand_activity_selection.h"

#include "shell/game_manager.h"
#include "shell/navigation.h"

namespace gloop {
namespace {

constexpr int kStretchScene = 8;

void begin_activity(int activity, int chooser) {
  using enum HandActivitySelection::Activity;
  // Other numbers leave before the flag is written, so they change nothing.
  if (activity != kStretch && activity != kPour) return;
  // Set before the load, so that the next scene can read it.
  game().HandActivityBool = activity == kStretch;
  load_scene(activity == kStretch ? kStretchScene : chooser);
}

}  // namespace

HandActivitySelection::HandActivitySelection() {
  handle("Level", &HandActivitySelection::Level);
  handle("Level1", &HandActivitySelection::Level1);
  handle("Ho", &HandActivitySelection::Ho);
  handle("SimulationScene", &HandActivitySelection::SimulationScene);
}

// From scene 6, pouring would load scene 5, so the chooser must stay directly before this scene.
void HandActivitySelection::Level(int activity) { begin_activity(activity, scene_index() - 1); }

void HandActivitySelection::Level1(int activity) { begin_activity(activity, kHandSlimeChooser); }

void HandActivitySelection::Ho() { go_home(); }

void HandActivitySelection::SimulationScene() { load_scene("SuperSlimeNew"); }

void HandActivitySelection::on_frame() { leave_on_back_key(); }

}  // namespace gloop
