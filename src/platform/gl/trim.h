#pragma once

#include "engine/draw/draw_list.h"
#include "platform/gl/pictures.h"

namespace gloop::gl {

// Cuts the clear margins off the sprites of the list, whose pictures must be loaded. Software GL
// takes as long over a clear pixel as over any other.
void trim_margins(DrawList& list, const Pictures& pictures);

}  // namespace gloop::gl
