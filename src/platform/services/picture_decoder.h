#pragma once

#include <future>
#include <string>

#include "engine/core/pixels.h"

namespace gloop {

// Decodes a PNG or JPEG from outside on another thread. Its size is read from its header first, so
// that one with a side above `max_side` is never unpacked, and a JPEG of too many scans is refused
// too. A refused or broken picture makes the future throw std::runtime_error. Letting go of the
// future abandons the decode: nothing waits for it, and it ends on its own soon after.
std::future<Pixels> decode_picture(std::string bytes, int max_side);

// How many decodes are running, abandoned ones included.
int pictures_being_decoded();

}  // namespace gloop
