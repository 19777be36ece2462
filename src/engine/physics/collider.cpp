/*
 * Enrols each collider and body in the shared Space3D while it is enabled, and searches the solids
 * listed there for one around a point.
 */
#include "engine/physics/collider.h"

#include "engine/core/scene.h"
#include "engine/physics/space_3d.h"

namespace gloop {

void Collider::on_enable() { Space3D::get().add(*this); }
void Collider::on_disable() { Space3D::get().remove(*this); }

void Body::on_enable() { Space3D::get().add(*this); }
void Body::on_disable() { Space3D::get().remove(*this); }
// The division by mass is left to add_impulse().
void Body::add_force(Vec3 force) { add_impulse(force * kPhysicsStep); }

Object collider_at(Vec3 point, const Object& ignored) {
  // The first match in the list wins, not the nearest.
  for (const auto& solid : Space3D::get().solids()) {
    if (!solid->on_canvas && solid->object != ignored && solid->volume.contains(point)) {
      return solid->object;
    }
  }
  return {};
}

}  // namespace gloop
