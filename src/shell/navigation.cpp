/*
 * Keeps the loading screen's entry in run state; load_through_loading_screen() writes it before
 * the load, because the loading scene reads it to find its destination.
 */
#include "shell/navigation.h"

namespace gloop {
namespace {

struct ChosenEntry {
  int number = 0;
};

}  // namespace

int& loading_screen_entry() { return run_state<ChosenEntry>().number; }

void load_through_loading_screen(int entry) {
  loading_screen_entry() = entry;
  load_scene("LoadingScene");
}

void go_home() { load_scene("1.Selection"); }

void leave_on_back_key(int scene) {
  if (input().back_held()) load_scene(scene);
}

}  // namespace gloop
