#pragma once

#include "engine/engine.h"
#include "shared/drag_events.h"

namespace gloop {

// On the edible slime: a tap puts a topping on it, lets sprinkles fall, or takes a bite.
class EatScript5 : public Touchable, public DragEvents {
 public:
  static constexpr int kBitesInAHelping = 26;

  bool CheckSprinkles = false;   // a tap makes a shower, not a topping
  bool checkEat = false;         // a tap bites
  Object MainPrefab;             // the template of a topping
  std::vector<Object> SpPrefab;  // those of a shower, in falling order
  Object DPM;                    // that of a bite; its child 0 throws the crumbs
  Object squeez;                 // the sound of a topping
  Vec3 offset;                   // the last tap, in the world
  float xay = 0, yay = 0;        // the same
  int A = 0;                     // bites of this helping
  int B = 3;                     // the sorting order of the newest topping

  void AddMask(float x, float y);
  Sequence CallSprinkles();

  void on_pointer_down() override;

 private:
  void bite();
  void put_topping() const;
};

// On a trigger over the slime: stops each falling sprinkle a random moment after it has entered.
class SprinkleCol : public Component {
 public:
  void on_trigger_enter(Object sprinkle) override { run(stop(sprinkle)); }

 private:
  static Sequence stop(Object sprinkle);
};

}  // namespace gloop
