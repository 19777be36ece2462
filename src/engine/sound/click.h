#pragma once

namespace gloop {

// A button's click. It outlasts the scene, since a button often goes away with the scene that it
// ends.
void play_click();

}  // namespace gloop
