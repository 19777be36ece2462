/*
 * Plays the slime games with one or two fingers and checks what comes of it. Most of the play_
 * functions go through visit(), which opens a game by its tile, runs the step given to it, taps
 * the way out and waits for the scene that follows. The steps themselves expect their scene to be
 * open and stop before the way out is tapped.
 */
#include "routes/support/slime_play.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace gloop {
namespace {

constexpr int kLeftFinger = 1;
constexpr int kRightFinger = 2;

void visit(Child& child, const char* tile, const char* scene, void (*play)(Child&),
           const char* way_out, const char* next_scene = "ActivitySelection") {
  child.wait_for_scene("ActivitySelection");
  child.tap(tile);
  child.wait_for_scene(scene);
  play(child);
  child.tap(way_out);
  child.wait_for_scene(next_scene);
}

// Points spread evenly over the slime, like the seeds of a sunflower.
Vec2 spot_on_slime(int number) {
  // The square root keeps the spots evenly dense. The distance from the middle grows from 0.32 to
  // 1 over ten numbers and then starts again, so number 9 lies on the rim and number 10 near the
  // middle, at a new angle.
  const Vec2 way = direction(137.5f * number) * std::sqrt((number % 10 + 1) / 10.0f);
  return {2.3f * way.x, 1.4f * way.y - 0.6f};
}

// All that the hand draws, the parts beyond the view too, in view units.
std::optional<Rect> whole_drawing(const Object& hand) {
  std::optional<Rect> whole;
  const auto include = [&whole](const Object& part) {
    const SpriteRenderer* picture = part.try_get<SpriteRenderer>();
    if (!part.active() || picture == nullptr || !picture->running()) return;
    const std::optional<Rect> area = picture->visible_area();
    if (!area) return;
    const Rect shown = view_bounds(part, *area);
    // The first picture found starts the rectangle, and each later one widens it by two opposite
    // corners. It stays empty if neither the hand nor a direct child draws.
    whole =
        whole
            ? whole->including({shown.left, shown.bottom, 0}).including({shown.right, shown.top, 0})
            : shown;
  };
  include(hand);
  for (const Object& part : hand.children()) include(part);
  return whole;
}

// Each hand shows whole, clear of the side edges and the top, however far it is pulled. Its arm
// may run out at the bottom, to the child that it belongs to.
void expect_whole_hands() {
  constexpr float kMargin = 0.2f;
  for (const char* name : {"HandL1", "HandR2"}) {
    const std::optional<Rect> drawn = whole_drawing(find(name));
    if (!drawn) continue;  // the hands may be hidden
    EXPECT_GE(drawn->left, kView.left + kMargin) << name << " at " << find(name).position().x;
    EXPECT_LE(drawn->right, kView.right - kMargin) << name << " at " << find(name).position().x;
    EXPECT_LE(drawn->top, kView.top - kMargin) << name << " at " << find(name).position().x;
  }
}

}  // namespace

// Lays a finger on each hand and moves both in a straight line to x = -reach and x = reach. These
// are places, not distances, so a small reach brings stretched hands back together.
void pull_hands(Child& child, float reach) {
  constexpr int kFrames = 45;
  const Vec2 left = child.wait_for("HandL1").position().xy();
  const Vec2 right = child.wait_for("HandR2").position().xy();
  child.down(kLeftFinger, left);
  child.down(kRightFinger, right);
  for (int frame = 1; frame <= kFrames; ++frame) {
    child.wait_frames(1);
    // Runs from 1/45 to 1, so the last move ends on the reach itself.
    const float share = static_cast<float>(frame) / kFrames;
    child.move(kLeftFinger, {blend(left.x, -reach, share), left.y});
    child.move(kRightFinger, {blend(right.x, reach, share), right.y});
  }
  child.wait(0.5f);
  // Checked before the fingers lift, while the hands are still held at the end of the pull.
  expect_whole_hands();
  child.up(kLeftFinger);
  child.up(kRightFinger);
  child.wait_frames(2);
}

void stretch_slime(Child& child) {
  for (int pull = 0; pull < 3; ++pull) {
    // The first pull takes the fingers to the very edge of the view, where the hands must still
    // keep their margin. Each pull is followed by a return to 1.2, from which the next can stretch
    // again.
    pull_hands(child, pull == 0 ? kView.right : 4);
    pull_hands(child, 1.2f);
  }
  EXPECT_EQ(find("InnerBar").sprite().fill, 1);
  child.wait_for("Forward");
}

void poke_slime(Child& child) {
  child.wait(1);
  // Stops early once "next" can be touched. If that happens with fewer than ten children in
  // ContainerA, the check below fails.
  for (int poke = 0; poke < 12 && !child.can_touch("next"); ++poke) {
    child.tap_at(spot_on_slime(poke));
    child.wait(0.4f);
  }
  EXPECT_GE(find("ContainerA").child_count(), 10);
  child.wait_for("next");
}

void print_slime(Child& child) {
  for (int print = 0; print < 7; ++print) {
    child.wait_for("Flav");
    child.tap_at(spot_on_slime(print));
    child.wait(0.7f);
    EXPECT_TRUE(child.sees("Print copy"));
  }
  child.wait_for("next");
}

void blow_bubble(Child& child) {
  child.down(kLeftFinger, child.wait_for("LeftPump").position().xy());
  child.down(kRightFinger, child.wait_for("RightPump").position().xy());
  // Both pumps stay pressed until "Ani" is gone; the fingers lift only after that.
  child.wait_until("the bubble bursts", [] { return !find("Ani"); });
  child.wait(0.3f);
  child.up(kLeftFinger);
  child.up(kRightFinger);
  child.wait_for("end replay");
}

void knead_rainbow(Child& child) {
  child.hold("Slime", [&] { return child.can_touch("next"); });
}

void play_stretch(Child& child) {
  visit(child, "PlayStretch", "SMScene10Stratch", stretch_slime, "Forward");
}

void play_dots(Child& child) { visit(child, "PlayDots", "Dotsplaying", poke_slime, "next"); }

// Does without visit(), because the slime's picture must be checked between the last poke and the
// tap that leaves the scene, and visit() takes a plain function pointer, which cannot carry
// `look`.
void play_dots(Child& child, std::string_view look) {
  const std::string slime = "play/dots/slime." + std::string(look);
  child.wait_for_scene("ActivitySelection");
  child.tap("PlayDots");
  child.wait_for_scene("Dotsplaying");
  poke_slime(child);
  const auto is_slime = [&](const Object& object) {
    return object.has<SpriteRenderer>() && child.sees(object) &&
           object.sprite().picture().name() == slime;
  };
  EXPECT_TRUE(std::ranges::any_of(active_objects(), is_slime)) << "a slime that looks " << look;
  child.tap("next");
  child.wait_for_scene("ActivitySelection");
}

std::vector<std::string> plays_on_offer(Child& child) {
  child.wait_for_scene("ActivitySelection");
  child.wait(0.5f);
  std::vector<std::string> names;
  for (const Object& tile : find("Offer").children()) {
    // A tile that is there but cannot be touched is not on offer; the names keep the order of the
    // children.
    if (child.can_touch(tile)) names.push_back(tile.name());
  }
  return names;
}

void play_prints(Child& child) { visit(child, "PlayPrints", "HandPrints", print_slime, "next"); }

void play_bubble(Child& child) {
  // This game leads out to the selection hub, not to the activity hub that visit() expects by
  // default.
  visit(child, "BubbleScene", "BubbleBlowing", blow_bubble, "end home", "1.Selection");
}

}  // namespace gloop
