#pragma once

#include <memory>
#include <vector>

#include "engine/physics/space_3d.h"

namespace gloop {

// Mirrors the free bodies, and the colliders that can stop them, in a Bullet world.
class Dynamics3D {
 public:
  Dynamics3D();
  ~Dynamics3D();

  // Moves the objects of the free bodies by one physics step, and says what they touch.
  std::vector<Contact> step(const std::vector<std::shared_ptr<Mover>>& movers,
                            const std::vector<std::shared_ptr<Solid>>& solids);

 private:
  class Mirror;
  std::unique_ptr<Mirror> mirror_;
};

}  // namespace gloop
