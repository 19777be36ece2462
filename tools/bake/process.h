// Runs the programs that make sound.
#pragma once

#include "text.h"

namespace gloop::bake {

// Runs the program `command[0]` from the PATH, without a shell, and returns what it printed, which
// passes through the file `log`. Fails with that text unless the program succeeds.
std::string run_program(const Words& command, const fs::path& log);

}  // namespace gloop::bake
