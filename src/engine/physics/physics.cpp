/*
 * Advances both spaces by one step, 3D before 2D.
 */
#include "engine/physics/physics.h"

#include "engine/physics/space_2d.h"
#include "engine/physics/space_3d.h"

namespace gloop {

void step_physics() {
  Space3D::get().step();
  Space2D::get().step();
}

}  // namespace gloop
