#pragma once

#include <string>
#include <string_view>

#include "drive/playthrough.h"

namespace gloop {

// Carries out one line of the drive protocol and gives its answer, one line of JSON.
std::string answer(Playthrough& playthrough, std::string_view command);

}  // namespace gloop
