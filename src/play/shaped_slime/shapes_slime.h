#pragma once

#include <vector>

#include "engine/engine.h"

namespace gloop {

// A shape is chosen, pressed out of the slime and sprinkled with glitter.
class ShapesSlime : public Component {
 public:
  enum EndChoice { kHome = 0, kAgain = 1 };

  ShapesSlime();

  // By shape number: the cutter, the shape that it cuts, and that shape with glitter.
  std::vector<Sprite> Shapesss, Withoutglitter, Withglitter;
  Object Panelsss;                   // the choice of shapes
  std::vector<Object> AllPlayersss;  // the finished result, by shape number
  std::vector<Object> SceneClose;    // the five things that make way for it
  int A = 0;                         // the chosen shape

  void Shape(int Select);
  Sequence ImagCut();
  Sequence Next();
  void bTNS(int SELECT);
  void on_start() override;

 private:
  bool cut_ = false;
};

// The drop zone over the shape. It tips whatever enters it, as the glitter jar.
class SHAPECOL : public Component {
 public:
  static constexpr Vec2 kJarWaits{3.85f, 1.1f};
  static constexpr Vec2 kJarPours{1.57f, 1.1f};
  static constexpr float kJarTilt = 64.21f;

  void on_trigger_enter(Object other) override { run(pour(other)); }

 private:
  Sequence pour(Object jar);
};

}  // namespace gloop
