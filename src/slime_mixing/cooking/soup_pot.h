#pragma once

#include "engine/engine.h"

namespace gloop {

inline constexpr Folder kCookingArt{"slime_mixing/cooking"};

// How a bowl is held over the pot.
inline constexpr Vec2 kBowlPourPoint{-0.05f, 3.13f};
inline constexpr float kBowlPourTilt = 100;

// On "frypan" in the cooking scene. It joins up the steps that Dragmix2 takes: the end of each stir
// brings what comes next (the corn, the cheese, the table), and the salt brings the potatoes.
class SoupPot : public Component {
 public:
  Object saucepan;  // "pan", inactive until the soup is done

  void onions_fried();
  void potatoes_stirred();
  void soup_ground();

  void on_start() override;
  void on_frame() override;
  void on_trigger_enter(Object other) override;

 private:
  Sequence tip_in(Object bowl, std::string task);
  Sequence season(Object salt);
  Sequence lay_the_table();
};

}  // namespace gloop
