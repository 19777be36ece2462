#pragma once

#include "engine/engine.h"
#include "engine/mesh/mesh_renderer.h"

namespace gloop {

// Makes the prop a ball that dents, squelches and sparkles under the finger, and springs back. A
// scene has only one, since it brings the MeshDeformerInput along.
Prop add_soft_ball(const Prop& prop, Surface look, float radius);

}  // namespace gloop
