// Shaped slime: a biscuit cutter presses a shape out of a slab of slime, and glitter wakes it up.

#include "kit/kit.h"
#include "play/shaped_slime/shapes_slime.h"
#include "shared/drag.h"

namespace gloop {
namespace {

constexpr Folder art{"play/shaped_slime"};
// The order is the shape number: the same index picks the cutter, the plain shape, the glittering
// one and the finished result, so all four lists are built from this one.
constexpr std::array kShapes{"star", "heart", "flower", "butterfly", "bear", "cloud", "fish"};

// In front of the drop zone, which would take any collider that reached it.
constexpr Vec3 kShapePlace{0, -0.95f, -2};

// From back to front: the cut shape covers the slab, and its glittering picture lies over the
// plain one, to fade in on top of it.
enum Order { kSlab, kPlain, kGlittering, kCutter, kTwinkles };

// Shakes the tipped jar for as long as it pours, and then puts it back.
Clip sprinkling() {
  // Matches the three seconds that SHAPECOL::pour() waits before its praise; the jar then has 0.6
  // seconds to swing upright and go back.
  constexpr float kPoured = 3;
  constexpr float kBack = 3.6f;
  return Clip(kBack)
      .swing(Channel::PoseY, 0, 0.12f, 12)
      .track(Channel::X, {{0, SHAPECOL::kJarPours.x},
                          {kPoured, SHAPECOL::kJarPours.x},
                          {kBack, SHAPECOL::kJarWaits.x}})
      .track(Channel::Angle, {{0, SHAPECOL::kJarTilt}, {kPoured, SHAPECOL::kJarTilt}, {kBack, 0}});
}

Prop add_jar() {
  // Stays out at x 7 until ImagCut() brings it to kJarWaits, at the same height.
  const Prop jar =
      spawn("Gli").at({7, SHAPECOL::kJarWaits.y}).picture(art("jar", "glitter"), order::kItem);
  // Must be the jar's first child, for pour() plays the stream through child(0).
  const Prop spout = add_stream(
      jar.spawn("stream").at({0, 0.72f}),
      {.flow = Flow::Glitter, .lands_at = kShapePlace.y - 0.2f, .direction = 200, .speed = 1.2f});
  spout.particles().style.colors = candy_colors();
  // The clip starts switched off, because its first keys would put the jar at kJarPours, already
  // tipped; pour() enables it once the jar is there.
  jar.touch_box().with<Shadow>().with<Drag>().clip(sprinkling()).off<ClipPlayer>();
  return guide_to(jar,
                  spawn("SHAPECOL").at(kShapePlace.xy()).trigger({2.4f, 2.4f}).with<SHAPECOL>());
}

// The finished shape, large and ready to be poked, between the two ways on.
Prop add_result(Sprite picture, const Object& scene) {
  const Prop result = spawn("Result").inactive();
  const Prop finished =
      result.spawn("Finished shape").at(kShapePlace).picture(picture, kGlittering);
  finished.touch_box().with<Jiggle>(squishes()).with<Wobble>().with<Shine>();
  finished.with<TweenAnimation>(
      [](Object shape) {
        return shape.scale_to({1.3f, 1.3f}, 1).ease(Ease::OutElastic);
      },
      true);
  emit_from_start(finished, twinkles({4.4f, 4}), kTwinkles);

  const auto button = [&](const char* name, const char* face, float y, int number) {
    return picture_button(result.spawn(name), {3.85f, y}, kKit(face), scene, "bTNS", number);
  };
  end_home(button("end home", "home_large", 0.1f, ShapesSlime::kHome));
  button("end replay", "replay", -1.5f, ShapesSlime::kAgain);
  return result;
}

}  // namespace

void build_shaped_slime() {
  set_stage(art("studio"));
  ShapesSlime& scene = add_controller<ShapesSlime>();
  scene.Shapesss = art.variants("cutter", kShapes);
  scene.Withoutglitter = art.variants("plain", kShapes);
  scene.Withglitter = art.variants("glittering", kShapes);
  // One result per shape, in the same order, all inactive until Next() wakes the one at the chosen
  // number.
  for (const Sprite& picture : scene.Withglitter) {
    scene.AllPlayersss.push_back(add_result(picture, scene.object()));
  }

  scene.Panelsss = spawn("Panel").at({0.5f, 2.02f}).scaled(1.4f);
  choice_list(scene.Panelsss, "P", {5.6f, 1.35f}, {scene.Withglitter, scene.object(), "Shape"});
  guide(find("Choice1"), Gesture::tap());

  const Prop slab = spawn("Imagdown").at(kShapePlace).picture(art("slab", "teal"), kSlab);
  slab.box({3.2f, 3}).with<Jiggle>(squishes()).add<Wobble>().strength = 0.25f;
  const Prop cutter = spawn("Imag").at(kShapePlace).picture(scene.Shapesss[0], kCutter).hidden();
  TouchButton& press = make_button(cutter, scene.object(), "ImagCut").get<TouchButton>();
  press.targetScale = 0.92f;
  press.buttonDownSound = sfx("squish_1");
  // Off until Shape() has set the chosen pictures, so nothing can be cut before a choice.
  press.disable();
  const Prop plain =
      spawn("Imag1").at(kShapePlace).picture(scene.Withoutglitter[0], kPlain).hidden();
  // Transparent rather than hidden, since pour() brings it in by fading it to 1.
  const Prop glittering =
      spawn("Imag2").at(kShapePlace).picture(scene.Withglitter[0], kGlittering).faded(0);
  hint_hand("hand", kShapePlace.xy()).hidden();

  const Prop next =
      next_button("next", scene.object(), "Next").at({-kNextWaits.x, kNextWaits.y, kNextWaits.z});
  // Next() deactivates entries 0 to 4 through at(), so the list needs all five.
  scene.SceneClose = {cutter, plain, glittering, add_jar(), next};
  guide(next, Gesture::tap());
}

}  // namespace gloop
