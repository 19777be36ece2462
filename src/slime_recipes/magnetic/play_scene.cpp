// MagnetPlay: two magnets pull at the slime in a robots' workshop.

#include "kit/kit.h"
#include "kit/slime_pull.h"
#include "shared/end_button.h"
#include "shared/steps.h"
#include "slime_recipes/magnetic/magnet_slime.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_recipes/magnetic"};

// A magnet's pivot is between its poles, and it hovers over a pad at `home`. Gives the slime that
// will cling to it.
template <class DragClass, class Facing>
Object add_magnet(const std::string& name, Sprite picture, Vec2 home, const Prop& strand) {
  spawn("Pad").at(home - Vec2{0, 0.5f}).picture(art("pad"), order::kTable);
  const Prop magnet = spawn(name).at(home).picture(picture).box({1.8f, 2.1f}, {0, 0.85f});
  magnet.scaled(0.85f).with<Facing>().clip(bob());
  make_racket<DragClass>(magnet, name, strand).ActionUpEvent.subscribe([] {
    slide_in("next", 3.9f);
  });
  guide(magnet, Gesture::drag_to(kPuddlePlace));
  return magnet.spawn("Glob")
      .picture(kPull("glob", "magnetic"), order::kGlob)
      .with<Wobble>()
      .inactive();
}

}  // namespace

void build_magnet_play() {
  set_stage(art("workshop"));
  MagnetSlime& play = add_controller<MagnetSlime>();
  const Prop strand =
      add_table_slime(spawn("Slime"), kPull("puddle", "magnetic"), kPull("strand", "magnetic"));
  play.Slimesss = {
      add_magnet<DragBounds3, LookAt2D>("Magnet1", art("horseshoe"), {-1.55f, 0.55f}, strand),
      add_magnet<DragBounds5, LookAt2D1>("Magnet2", art("bar"), {1.9f, 0.55f}, strand)};

  next_button("next", play.object(), "Btn", kEndHome);
  // Below the robot on the wall, above where "next" comes.
  end_buttons(spawn("Buttons").at({3.95f, 0.2f}), play.object(), "Btn",
              {.store = kEndStore, .replay = kEndReplay}, {0, 1.4f});
}

}  // namespace gloop
