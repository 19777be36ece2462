// Press mixing: three heaps of colour are kneaded into a white slime until it is a rainbow.

#include "kit/kit.h"
#include "shared/mixing_stop.h"
#include "shell/navigation.h"
#include "slime_mixing/press_mixing/down_slime.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_mixing/press_mixing"};

constexpr float kKneadTime = 5.6f;
constexpr int kPushes = 8;

// Draw order from back to front: each later stage of the slime covers the one before it, and the
// hands pass over powder and dust.
enum Order { kPlain = 0, kMarbled, kRainbow, kPowder, kDust, kHands };

struct Heap {
  const char* colour;
  Vec2 place;  // on the slime
};
constexpr Heap kHeaps[] = {
    {"pink", {-1.05f, 0.9f}}, {"yellow", {0, 1.6f}}, {"blue", {1.05f, 0.9f}}};

void add_heaps(const Prop& slime, Clip& kneading) {
  int number = 0;
  for (const Heap& heap : kHeaps) {
    // Each heap sinks more slowly than the last, in 0.9, 1.35 and 1.8 seconds, and starts to fade
    // halfway, the first at 0.45. This is worked out before number goes up for the smoke's name.
    const float gone = 0.9f + 0.45f * static_cast<float>(number);
    const Prop powder = slime.spawn("Powder").at(heap.place);
    kneading.on(powder.picture(art("powder", heap.colour), kPowder))
        .track(Channel::ScaleX, {{0, 1}, {gone, 1.6f}})
        .track(Channel::ScaleY, {{0, 1}, {gone, 0.4f}})
        .track(Channel::Alpha, {{0, 1}, {gone / 2, 1}, {gone, 0}});
    slime.spawn("Smoke" + std::to_string(++number))
        .at(heap.place)
        .emits({.pictures = {art("puff", heap.colour)},
                .burst = 2,
                .rate = 8,
                .duration = 1.2f,
                .life = {0.8f, 1.3f},
                .speed = {0.8f, 1.8f},
                .spread = 130,
                .drag = 0.7f,
                .end_size = 2.2f,
                .fade = 0.7f},
               kDust);
  }
}

// They come up from the edge of the counter, push by turns, and leave at the end.
void add_hands(Clip& kneading) {
  constexpr float kAway = -5.2f;
  constexpr float kOnSlime = -0.9f;
  // The side mirrors the hand and reverses its swings: the right one goes from 0.5 to -0.1 while
  // the left goes from -0.1 to 0.5, so that they push by turns.
  for (const float side : {-1.0f, 1.0f}) {
    const Prop hand = spawn("KneadingHand").at({1.05f * side, kAway}).turned(14 * side);
    kneading.on(hand.scaled(side, 1).picture(art("arm"), kHands))
        .track(Channel::Y,
               {{0, kAway}, {0.2f, kOnSlime}, {kKneadTime - 0.35f, kOnSlime}, {kKneadTime, kAway}})
        .swing(Channel::PoseY, 0.3f * side + 0.2f, -0.3f * side + 0.2f, kPushes)
        .swing(Channel::PoseScale, 1 - 0.06f * side, 1 + 0.06f * side, kPushes);
  }
}

}  // namespace

void build_press_mixing() {
  set_stage(art("bakery")).with<BackToHub>();
  next_button("next", cue([] { load_scene(kHandSlimeChooser); }), "Go");
  spawn("SLIME2").looping_sound(sfx("knead"));
  hint_hand("Hand1", {0, -0.7f}, Gesture::hold());

  const Prop slime = spawn("Slime").at({0, -1.25f}).picture(art("plain"), kPlain).touch_box();
  // One clip moves the slime, its overlays, the heaps and the hands, so all keep the same time.
  // The calls before the first on() act on the slime itself. Marbling is full at 2 seconds and the
  // rainbow at 5, before the end at 5.6.
  Clip kneading(kKneadTime);
  kneading.event(kKneadTime, "StopSlimeMix")
      .swing(Channel::ScaleX, 1, 1.14f, kPushes)
      .swing(Channel::ScaleY, 1, 0.8f, kPushes)
      .on(slime.spawn("Marbled").picture(art("marbled"), kMarbled).faded(0))
      .track(Channel::Alpha, {{0, 0}, {0.5f, 0}, {2, 1}})
      .on(slime.spawn("Rainbow").picture(art("rainbow"), kRainbow).faded(0))
      .track(Channel::Alpha, {{0, 0}, {3, 0}, {5, 1}});
  add_heaps(slime, kneading);
  add_hands(kneading);

  // Runs on the clip's last event. The names must match the props spawned above, and the particles
  // are the twinkles given to the slime below.
  const auto finish = [slime] {
    find("SLIME2").audio().stop();
    slime.child("Rainbow").add<Shine>();
    slime.particles().play();
  };
  // The player starts switched off, so that the kneading does not begin with the scene.
  slime.clip(kneading).off<ClipPlayer>().with<MixingStop>().with<Cue>(finish, "StopSlimeMix");
  slime.emits(twinkles({4, 3}), kDust);
  // The bar gets the clip's own length, so the two must change together.
  slime.with<DownSlime>(progress_bar("Bar", {0, 2.6f}, kKneadTime).inactive());
  guide(slime, Gesture::hold());  // "Hand1" is gone for good after the first press
}

}  // namespace gloop
