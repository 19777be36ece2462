#pragma once

namespace gloop {

// Keeps ALSA's own complaints, such as those of a machine with no sound card, out of the terminal.
// The game says in one line of its own when it has no sound. Does nothing where ALSA is missing.
void quiet_alsa();

}  // namespace gloop
