// The glyph atlas from which the game draws all its text.
#pragma once

#include "job.h"

namespace gloop::bake {

// Makes the pictures font/fill and font/outline, and the catalog's glyph lines.
Job font_job();

}  // namespace gloop::bake
