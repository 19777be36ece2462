// Sounds mixed from the layers of a recipe, and music played from a score.
#pragma once

#include "job.h"

namespace gloop::bake {

// One job for each section of a sounds.txt.
std::vector<Job> recipe_jobs(const Source& source);

// The job of an .abc file.
Job score_job(const Source& source);

}  // namespace gloop::bake
