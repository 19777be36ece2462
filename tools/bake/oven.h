// Brings an output folder up to date with a list of jobs, doing as little as it can.
#pragma once

#include "job.h"

namespace gloop::bake {

struct Outcome {
  int baked = 0;
  int from_cache = 0;
  int unchanged = 0;
  Words errors;  // "name: what is wrong"
};

// Runs the jobs whose results `output` lacks, on `threads` threads; removes what earlier runs made
// and no job makes any more; writes the catalog. A job that fails does not hold up the others.
// `cache` keeps results by key for other output folders. It may be empty or unwritable.
Outcome bake_all(const std::vector<Job>& jobs, const fs::path& output, const fs::path& cache,
                 unsigned threads);

}  // namespace gloop::bake
