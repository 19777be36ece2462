#pragma once

namespace gloop {

// For World::tick(): moves the 3D, 2D and soft bodies by one physics step and reports contacts.
void step_physics();

}  // namespace gloop
