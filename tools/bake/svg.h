// Pictures drawn in SVG, with shared parts and colour variants.
#pragma once

#include "job.h"
#include "palettes.h"

namespace gloop::bake {

// One job for the picture, or one for each of its colour variants.
std::vector<Job> svg_jobs(const Source& source, Palettes& palettes);

}  // namespace gloop::bake
