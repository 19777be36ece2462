#pragma once

namespace gloop {

// Prints the frame time of 2,000 small moving sprites beside that of the least GL code that draws
// the same picture.
void time_sprites();

}  // namespace gloop
