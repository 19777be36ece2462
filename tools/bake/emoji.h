// Small props taken from the colour emoji font.
#pragma once

#include "job.h"

namespace gloop::bake {

// One job for each line of an emoji.txt.
std::vector<Job> emoji_jobs(const Source& source);

}  // namespace gloop::bake
