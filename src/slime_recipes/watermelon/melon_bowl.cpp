/*
 * Makes the melon half and the glass bowl, with the holes and balls that the scoops show one by
 * one. Hole and ball are both picked by the scoop's number, so there must be four of each.
 */
#include "slime_recipes/watermelon/melon_bowl.h"

#include "kit/pouring.h"

namespace gloop {

Prop half_melon(std::string name) {
  constexpr Vec2 kHoles[] = {{-1, 0.02f}, {-0.1f, 0.3f}, {0.95f, 0.05f}, {0.05f, -0.3f}};
  const Prop melon = spawn(std::move(name)).picture(kMelonArt("melon_below"), order::kVesselBack);
  // The order here is the order of the scoops, as the holes are found by child number.
  for (const Vec2 hole : kHoles)
    melon.spawn("hole").at(hole).picture(kMelonArt("hole"), order::kContents);
  return melon;
}

Prop melon_bowl(std::string name) {
  return vessel(std::move(name), kMelonArt("glass_back"), kMelonArt("glass_front")).with<Shadow>();
}

std::array<Prop, 4> add_melon_balls(const Prop& bowl) {
  constexpr Vec2 kPlaces[] = {{0, -0.75f}, {-0.58f, -0.48f}, {0.6f, -0.48f}, {0.03f, -0.2f}};
  std::array<Prop, 4> balls;
  for (int i = 0; i < std::ssize(balls); ++i) {
    balls[i] = bowl.spawn("B" + std::to_string(i)).at(kPlaces[i]);
    // Each ball is drawn one layer behind the one before: B0 in front, B3 at the back.
    balls[i].picture(kMelonArt("ball"), order::kContents - i);
  }
  return balls;
}

}  // namespace gloop
