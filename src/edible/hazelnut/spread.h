#pragma once

#include "edible/edible_step.h"

namespace gloop {

inline constexpr int kScoops = 3;
inline constexpr Vec2 kKnifeInJar{3.03f, 1.47f};
inline constexpr float kKnifeAngle = 70;

// Three scoops of hazelnut spread go from the jar into the bowl, and are stirred in.
class NutellaScene : public EdibleStep {
 public:
  Object NutellaBottle;           // the jar: its child 1 is the lid, and child 2 the spread
  Object knife;                   // its child 0 is the spread on the blade
  int A = 0;                      // scoops taken
  std::vector<Sprite> NutellaSp;  // what each scoop leaves in the jar
  bool Ani = false;               // the stir has begun
  std::vector<Object> Allobjs;    // what the mix then replaces
  std::vector<Object> StartObjs;  // the bowl and the jar, which jump in

  NutellaScene();

  void NutellaOpen();
  Sequence KnifeClick();
  void Next() override;
  void on_start() override;
};

// On the bowl: takes each scoop from the knife.
class NutellaBowlCollision : public Component {
 public:
  Vec2 PreviousPosition;           // where the knife goes back to
  std::vector<Object> Nuetellain;  // the dollops in the bowl
  int A = 0;                       // scoops received

  void on_trigger_enter(Object item) override;

 private:
  Sequence receive_scoop(Object knife);
  void hand_over_to_mixer(const Object& knife) const;
};

}  // namespace gloop
