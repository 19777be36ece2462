#pragma once

#include "slime_recipes/unicorn/unicorn_horse_making.h"

namespace gloop {

// A mould takes the jug once, is filled, and is then ready to be rubbed. Its child 0 is the filling
// and its child 1 the cast piece beneath. The jug's child 1 is its spout and child 2 its slime.
class MouldFill : public Component {
 public:
  void on_trigger_enter(Object other) override;

 protected:
  struct Ways {
    Object UnicornHorseMaking::*grid;
    bool effects = true;  // when the jug comes and when it goes
    bool pouring_sound = false;
  };
  explicit MouldFill(Ways ways) : ways_(ways) {}

 private:
  Sequence fill(Object jug);
  void arm() const;

  Ways ways_;
};

struct MoldCol : MouldFill {
  MoldCol() : MouldFill({.grid = &UnicornHorseMaking::Colideeerss, .pouring_sound = true}) {}
};
struct MoldCol1 : MouldFill {
  MoldCol1() : MouldFill({.grid = &UnicornHorseMaking::Colide1}) {}
};
struct MoldCol2 : MouldFill {
  MoldCol2() : MouldFill({.grid = &UnicornHorseMaking::Colide2}) {}
};
struct MoldCol3 : MouldFill {
  MoldCol3() : MouldFill({.grid = &UnicornHorseMaking::Colide3, .effects = false}) {}
};

}  // namespace gloop
