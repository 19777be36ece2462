#pragma once

#include "engine/engine.h"

namespace gloop {

// The bowl of the make-up slime: takes the chosen item, colours the slime, and calls the spoon.
class BowlMakeup : public Component {
 public:
  Object Kit1;  // can be touched once the kit lies in the bowl
  Object Kit;   // goes when its powder is used up

  void on_start() override { run(AllObjs()); }
  void on_trigger_enter(Object other) override;
  void on_trigger_stay(Object other) override;

 private:
  Sequence AllObjs();
  Sequence lay_down_kit(Object kit);
  Sequence break_lipstick(Object lipstick);
  Sequence pour_polish(Object polish);
  void scratch(const Object& tool);
  void call_spoon() const;

  float A = 0;  // the alpha that the powder on the slime is heading for
  Object Hand;
  Object Tool;
  Object Hitpar;
  Object SpoonMakeUp;
  Object NailSurface;
  Object Scratch;
};

// Where the items go.
inline constexpr Vec2 kKitOnBowl{-0.97f, 1.41f};
inline constexpr Vec2 kScraperWaits{3.67f, -0.28f};
inline constexpr Vec2 kOverBowl{-0.36f, 0.8f};
inline constexpr float kUpended = 145.59f;

}  // namespace gloop
