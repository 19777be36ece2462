// How many things the bake may do at once: as many as the build that runs it.
#pragma once

#include <optional>

#include "text.h"

namespace gloop::bake {

// The job count in the options of make or ninja: "-j3", "-j 3", "--jobs=3" or "--jobs 3".
std::optional<unsigned> job_count_in(const Words& options);

// The job count of the build: from make's MAKEFLAGS, else from the command line of the ninja that
// runs the bake, else one for each core (which is also what either does when it is given none).
unsigned build_job_count();

}  // namespace gloop::bake
