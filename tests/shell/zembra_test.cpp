/*
 * Every effect is played through the kit's objects, and the voices then sounding are counted by
 * sound id. This catches an object that is absent from the kit as well as two effects that share a
 * sound by mistake.
 */
#include "shell/zembra.h"

#include <set>

#include "kit/effects.h"
#include "support/stage.h"

namespace gloop {
namespace {

class Effects : public Stage {};

TEST_F(Effects, TheKitHoldsEveryObjectThatIsPlayedAndEachSoundsDifferent) {
  add_effects();
  for (const auto play : {zembra::particles_1, zembra::particles_2, zembra::particles_3,
                          zembra::amazing, zembra::amazing_u, zembra::fantastic, zembra::good_job,
                          zembra::nice, zembra::very_good, zembra::outstanding, zembra::splendid}) {
    play();
  }
  // The set keeps each id once, so repeated clicks add only the sounds not heard before.
  for (int i = 0; i < 300; ++i) zembra::click();
  std::set<int> sounds;
  for (const Voice& voice : current_voices()) sounds.insert(voice.sound.id());
  EXPECT_EQ(sounds.size(), 2U + 8U + 18U);

  spawn("jug").at({1, 2, 3});
  // The effect is given a name, not a position, and has to move itself to the object found under
  // it.
  zembra::hit("jug");
  EXPECT_EQ(find("Hit_03").position(), (Vec3{1, 2, 3}));
  EXPECT_TRUE(find("Hit_03").particles().playing());
}

}  // namespace
}  // namespace gloop
