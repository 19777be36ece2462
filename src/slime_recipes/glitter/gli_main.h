#pragma once

#include "engine/engine.h"

namespace gloop {

// Where a jar and the glitter bottle stand when their turn has come.
inline constexpr Vec2 kJarPlace{-2.24f, -0.78f};
inline constexpr Vec2 kGlitterBottlePlace{2.49f, -0.64f};

// The glitter jars: a box is unpacked, and then four jars are filled, closed and shaken.
// GameManager::Gliintval counts the unpacked items first, and is then the number of the jar.
class GliMain : public Component {
 public:
  GliMain();

  std::vector<Object> Cap;       // by jar
  std::vector<Object> Jars;      // see kShakingChild
  std::vector<Sprite> NoCuttSp;  // by jar: the glitter bottle while it is closed
  Object Cam;
  bool GliDownCheck = false;  // the jar may be shaken by hand
  Object OpenBox;
  std::vector<Object> PreScene;    // what "next" takes away,
  std::vector<Object> NextScene;   // and what it brings
  std::vector<Object> MobileIcon;  // they ask for a shake
  Object Hand;                     // the hint over the closed box

  // The child of a jar whose clip is the shaking.
  static constexpr int kShakingChild = 4;

  Sequence BoxOpen();
  Sequence Next();
  Sequence BottleCap();
  void Next1();

  Object jar() const;
  void show_icons(bool shown) const;
  // Changes the camera's zoom by `step`, eight times over.
  Sequence zoom(float step) const;
  // One moment of shaking, by hand or by device, and a pause in it.
  void shake(const Object& shaking) const;
  void rest(const Object& shaking) const;

  void on_start() override;
  void on_frame() override;
};

}  // namespace gloop
