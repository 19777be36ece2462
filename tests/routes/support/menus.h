#pragma once

// The steps through the menus with which every route begins.

#include <string>

#include "routes/support/child.h"

namespace gloop {

// From the main menu, past its popups, to the selection hub. Does nothing in the hub.
void enter_hub(Child& child);

// From the main menu or the hub: taps activity 1 to 24 wherever it is, and returns at once.
void tap_activity(Child& child, int number);
// The same, and waits out the loading screen: the activity's first scene has just opened.
void choose_activity(Child& child, int number);

// From the main menu, the hub or the Playroom: goes through the door to that scene.
void open_playroom_door(Child& child, const std::string& scene);

}  // namespace gloop
