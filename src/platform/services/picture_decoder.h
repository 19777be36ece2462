#pragma once

#include <future>
#include <string>

#include "engine/core/pixels.h"

namespace gloop {

// Decodes a PNG or JPEG from outside on another thread. Its size is read from its header first, so
// that one with a side above `max_side` is never unpacked. A refused or broken picture makes the
// future throw std::runtime_error.
std::future<Pixels> decode_picture(std::string bytes, int max_side);

}  // namespace gloop
