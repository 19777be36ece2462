#pragma once

// Items that are poured, their streams, and the vessels that take them.

#include "engine/engine.h"
#include "kit/orders.h"
#include "kit/shadow.h"

namespace gloop {

// What comes out of a spout. Each kind has a look and a sound of its own.
enum class Flow { Water, Thick, Powder, Foam, Glitter, Bits };

struct Pour {
  Flow flow = Flow::Water;
  Color color = kWhite;
  float lands_at = -0.5f;  // the world y of the surface on which it lands
  float time = 3;          // seconds
  // How it leaves the spout: the angle in the world (180 is to the left) and units a second.
  float direction = 230;
  float speed = 0.8f;
  std::vector<Sprite> bits = {};  // for Flow::Bits: what tumbles out
};

inline constexpr Color kWaterBlue = rgb(0x74d2ff);
inline constexpr Color kPasteGreen = rgb(0x5fe6d0);

// Where the pictures in kit/props/ pour from, in their own units.
namespace spout {
inline constexpr Vec2 kJug{-0.68f, 0.74f};
inline constexpr Vec2 kGlue{0, 1.05f};
inline constexpr Vec2 kBorax{-0.66f, 0.66f};
inline constexpr Vec2 kBakingSoda{-0.56f, 0.72f};
inline constexpr Vec2 kSalt{0, 0.64f};
inline constexpr Vec2 kFoamCan{-0.45f, 0.93f};
inline constexpr Vec2 kTube{0, 0.95f};
inline constexpr Vec2 kLyingTube{-1.02f, -0.05f};
inline constexpr Vec2 kCup{-1, 1};
}  // namespace spout

// Gives `spout` the particles and the sound of a pour, for play_stream(). A spout is usually the
// first child of its item:  add_stream(jug.spawn("stream").at(spout::kJug), {Flow::Water, ...})
Prop add_stream(const Prop& spout, const Pour& pour, int order = order::kStream);

// Off the right edge, where items wait for their turn.
inline constexpr Vec3 kOffStage{8, -0.3f};

// A thing to pick up: a picture with a touch box and a drag component, bobbing while it waits.
// It holds still while its collider is off, so that a stream leaves from its spout.
Prop bobbing_item(std::string name, Sprite picture, Vec3 at);
template <class DragClass>
Prop item(std::string name, Sprite picture, Vec3 at = kOffStage) {
  return bobbing_item(std::move(name), picture, at).with<Shadow>().with<DragClass>();
}
// The same for a spoon or a whisk, which lies flat and so casts no shadow.
template <class DragClass>
Prop tool(std::string name, Sprite picture, Vec3 at = kOffStage) {
  return bobbing_item(std::move(name), picture, at).with<DragClass>();
}
// Lets a bobbing item bob on once it has been taken, as it pours.
void keep_bobbing(const Object& item);

// Gives an item a mask of that name for its contents, which are drawn at `order` and inside masks.
// Once the item is turned by `tilt` the mask's top edge is level, and lowering it drains the item.
void add_level(const Prop& item, std::string mask, float tilt, int order, float size = 1);

// A vessel without children: `back` is its sprite, and `front` is drawn over what it holds.
Prop vessel(std::string name, Sprite back, Sprite front);
// The big mixing bowl in one of the plain palettes. Its pivot is the middle of its opening.
Prop mixing_bowl(std::string name, std::string_view palette);

// A new child of a vessel, at scale 0 until grow() spreads it. Each lies over the one before.
Prop add_layer(const Prop& vessel, std::string name, Sprite picture, Vec2 at = {});

}  // namespace gloop
