#pragma once

namespace gloop {

// Leaves the real game alone on the main menu and on the selection hub, `seconds` on each, and
// prints the processor time and the frames that it presented a second. It needs an X display, on
// which it presses through xdotool.
void measure_idle(double seconds);

}  // namespace gloop
