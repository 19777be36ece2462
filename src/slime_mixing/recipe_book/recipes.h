#pragma once

#include <array>
#include <vector>

#include "engine/engine.h"

namespace gloop {

// One thing that a step needs, and the sound that it makes when touched.
struct Ingredient {
  const char* sound;
  std::vector<Sprite> layers;  // the pictures of its own scene, from the back to the front
};

// One page of the recipe book.
struct Recipe {
  const char* title;
  const char* tile;  // the selection hub's picture, by which a child finds the recipe again
  const char* look;  // of the finished slime
  Color paper;
  std::array<std::vector<Ingredient>, 3> steps;  // at most four things each
};

std::vector<Recipe> recipes();

}  // namespace gloop
