/*
 * Builds walking figures from separate pictures of body, legs and arm. add_figures calls
 * add_figure once for each passenger, and add_figure attaches the clip that stride makes for the
 * two legs. The clip player starts switched off, so a caller begins and ends the walk by switching
 * it.
 */
#include "roleplay/people.h"

#include "kit/stage.h"
#include "roleplay/signs.h"

namespace gloop {
namespace {

constexpr float kEnlarged = 1 / kLifeSize;
// Whole strides fit into the desks' walk of 3 s, so that it ends with the feet together.
constexpr float kStrideTime = 0.6f;

// The angle peaks a quarter and three quarters of the way through, at 0.15 s and 0.45 s, and is 0
// at both ends, so the loop repeats without a jump.
std::vector<Key> to_and_fro(float angle) {
  return {{0, 0}, {kStrideTime / 4, angle}, {kStrideTime * 3 / 4, -angle}, {kStrideTime, 0}};
}

}  // namespace

Clip stride(const Object& left, const Object& right) {
  return Clip(kStrideTime)
      .looping()
      .swing(Channel::PoseY, 0, 0.06f, 2)
      .on(left)
      .track(Channel::PoseAngle, to_and_fro(22), Ease::Linear)
      .on(right)
      .track(Channel::PoseAngle, to_and_fro(-22), Ease::Linear);
}

Prop add_figure(const Prop& prop, int character) {
  const char* name = kPassengers.at(character);
  prop.picture(kPeople("body", name), kBodyOrder).sprite().pose.scale = {kEnlarged, kEnlarged};
  const auto limb = [&](const Prop& part, Sprite picture, int order) {
    return part.picture(picture, order).with<ShownWith>(prop);
  };

  // The scale of 2 applies to the children's offsets too: in a figure at kLifeSize, a leg at y
  // -0.27 hangs 0.27 below the pivot. The legs must be spawned before the arm to be child 0.
  const Prop legs = prop.spawn("legs").scaled(kEnlarged);
  limb(legs.spawn("shadow").at({0, -1.25f}), kProps("shadow"), kBodyOrder - 3);
  const Sprite leg = kPeople("leg", name);
  const Prop left = limb(legs.spawn("leg").at({-0.19f, -0.27f}), leg, kBodyOrder - 2);
  const Prop right = limb(legs.spawn("leg").at({0.19f, -0.27f}), leg, kBodyOrder - 2);
  limb(prop.spawn("arm").scaled(kEnlarged), kPeople("arm", name), kBodyOrder + 1);
  return prop.clip(stride(left, right)).off<ClipPlayer>();
}

std::vector<Object> add_figures(const Prop& group, Vec3 at, float scale) {
  std::vector<Object> figures;
  for (int character = 0; character < std::ssize(kPassengers); ++character) {
    const Prop figure = group.spawn(kPassengers[character]).at(at).scaled(scale);
    figures.push_back(add_figure(figure, character).inactive());
  }
  return figures;
}

}  // namespace gloop
