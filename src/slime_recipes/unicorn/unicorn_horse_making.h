#pragma once

#include "engine/engine.h"

namespace gloop {

// The unicorn's pieces are cast one after the other: a mould is filled (mold_col.h) and rubbed
// (ray_cast_count.h), and balloons bring the small parts (balon_pop.h).
class UnicornHorseMaking : public Component {
 public:
  UnicornHorseMaking();

  // The grids of pieces to rub away on moulds 0 to 3; each is inactive until its mould is full.
  Object Colideeerss;
  Object Colide1;
  Object Colide2;
  Object Colide3;

  void on_start() override;
  void on_frame() override;

  void Next() { load_next_scene(); }
  void Mould0() { run(AgainMold()); }

 private:
  Sequence AgainMold() { co_await seconds(2); }
};

// Moves that the steps of this scene share.

// A hit effect on the object and a word of praise.
void cheer(const Object& object);
// Removes the dabs that the finger has left.
void clear_dabs();
// The next mould hops to `place`, and the jug comes back.
void bring_mould(std::string_view mould, Vec2 place, float delay);
void lower_balloon(const Object& balloon, float delay);
// A point in the units of the object's parent, in the world.
Vec3 beside(const Object& object, Vec3 local);

inline constexpr Vec2 kJugWaits{3.51f, -0.15f};
inline constexpr Vec2 kJugPours{1.21f, 0.65f};
inline constexpr int kUnicornVoices = 8;  // for praise()

}  // namespace gloop
