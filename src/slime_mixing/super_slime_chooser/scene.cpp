// The super-slime chooser: two bowls in the limelight, and ten locked ones on the shelves below.

#include "kit/kit.h"
#include "slime_mixing/super_slime_chooser/super_slime_selection.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_mixing/super_slime_chooser"};
constexpr std::array kBowlColours{"purple", "pink", "yellow", "blue", "teal"};
constexpr int kBowlsOnShelf = 5;

// Bowls count from 1, since slime 0 is the one that the selection hub opens directly.
Prop add_bowl(int number, const Object& scene) {
  const Prop bowl = mixing_bowl("Bowl" + std::to_string(number),
                                kBowlColours[(number - 1) % kBowlColours.size()]);
  bowl.spawn("Slime")
      .at({0, -0.12f})
      .scaled(1.06f, 1.3f)
      .picture(kKit("slime", kSuperSlimeLooks.at(number)), order::kMix);
  make_button(bowl, scene, "Btn", number).get<TouchButton>().buttonDownSound = sfx("squish_1");
  return bowl;
}

// It covers its whole bowl under frosted glass, so that a locked bowl looks paler than an open
// one, and rattles when touched.
Prop add_lock(Vec2 bowl) {
  constexpr Vec2 kPadlock{0.42f, -0.32f};  // from the bowl
  const Prop lock = spawn("Lock")
                        .at({bowl.x + kPadlock.x, bowl.y + kPadlock.y, -1})
                        .picture(art("padlock"), order::kItem)
                        .box({1.4f, 1.25f}, {-0.42f, 0.15f})
                        .with<Jiggle>(std::vector{sfx("drop")});
  lock.spawn("Cloche").at(-kPadlock).picture(art("cloche"), order::kItem - 1);
  return lock;
}

}  // namespace

void build_super_slime_chooser() {
  set_scenery(art("showroom"));
  SuperSlimeSelection& scene = add_controller<SuperSlimeSelection>();
  home_button(scene.object(), "H");

  int number = 0;
  for (const float x : {-1.6f, 1.6f}) {
    const Prop bowl = add_bowl(++number, scene.object()).at({x, 1.68f}).scaled(0.66f);
    bowl.child("Slime").add<Wobble>().strength = 0.6f;
    emit_from_start(bowl, twinkles({2.6f, 1.8f}), order::kItem);
    scene.Items.push_back(guide(bowl, Gesture::tap()));
  }
  for (const float y : {-0.73f, -2.13f}) {
    for (int column = 0; column < kBowlsOnShelf; ++column) {
      const Vec2 place{1.7f * static_cast<float>(column - kBowlsOnShelf / 2), y};
      scene.Items.push_back(
          add_bowl(++number, scene.object()).at(place).scaled(0.31f).off<TouchButton>());
      scene.Locks.push_back(add_lock(place));
    }
  }
}

}  // namespace gloop
