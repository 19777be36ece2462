#pragma once

#include "engine/mesh/mesh.h"

namespace gloop {

// The surface of a box of unit cells with a corner at the origin, for a generator to bend into
// shape. The vertices come in rings around the sides from the bottom up, then the inside of the top
// and of the bottom; each has its lattice point as its colour. The sub-meshes are the faces that
// look along z, x and y. It has no normals yet.
Mesh box_lattice(int x_size, int y_size, int z_size);

}  // namespace gloop
