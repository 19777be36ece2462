#pragma once

#include "engine/engine.h"

namespace gloop {

// Every finger that comes down on the slime "Color" leaves a mark that fades, and makes it wobble.
// The sound "pok1" plays if the scene has it.
class EatScript4 : public Touchable {
 public:
  Object PokingObject;  // the template of the mark, set by the scene's controller

  void Done();

  void on_start() override { run(ToppinSelect()); }
  void on_frame() override;

 private:
  Sequence ToppinSelect();
  void poke(Vec3 point);

  Vec3 offset;        // the point of the last poke
  bool top1 = false;  // the first frame is over
};

}  // namespace gloop
