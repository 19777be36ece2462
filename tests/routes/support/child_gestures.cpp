// The child's hands.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "drive/survey.h"
#include "engine/widgets/scroll_view.h"
#include "routes/support/child.h"
#include "routes/support/sight.h"

namespace gloop {
namespace {

constexpr int kHand = 0;
// The thumb takes the last finger, clear of the hand and of the fingers that tests move
// themselves.
constexpr int kThumb = Playthrough::kFingers - 1;

constexpr int kPressFrames = 3;  // long enough to hold a physics step
constexpr int kRestFrames = 6;
constexpr float kRestingDrift = 0.004f;  // units a frame; slower than this counts as still
constexpr float kLongestRestWait = 3;    // some things bob for ever
constexpr float kNearEnough = 0.02f;
constexpr float kFumbleDistance = 0.5f;
constexpr float kRowSpacing = 0.25f;  // of a scribble
constexpr Rect kReach{kView.left + 0.02f, kView.bottom + 0.02f, kView.right - 0.02f,
                      kView.top - 0.02f};

// Where a thumb that holds the tablet may lie.
constexpr Vec2 kThumbPlaces[] = {{-4.7f, -2.2f}, {4.7f, -2.2f}, {-4.7f, -0.6f}, {4.7f, -0.6f},
                                 {-4.7f, 1},     {4.7f, 1},     {-2, -3.1f},    {2, -3.1f}};

// The corners of a zigzag over the area: along rows in even passes, along columns in odd ones.
std::vector<Vec2> zigzag(Rect area, int pass) {
  // A height of 1 gives 5 steps of 0.2, so six rows and twelve corners. Odd lines run backwards,
  // so each row starts on the side where the last one ended. The added 1 keeps the division below
  // from being by zero when the area is flat.
  const bool rows = pass % 2 == 0;
  const int lines = 1 + static_cast<int>((rows ? area.height() : area.width()) / kRowSpacing);
  std::vector<Vec2> corners;
  for (int line = 0; line <= lines; ++line) {
    const float across = static_cast<float>(line) / static_cast<float>(lines);
    for (const int end : {line % 2, 1 - line % 2}) {
      const auto along = static_cast<float>(end);
      corners.push_back({blend(area.left, area.right, rows ? along : across),
                         blend(area.top, area.bottom, rows ? across : along)});
    }
  }
  return corners;
}

}  // namespace

// --- Fingers ---

void Child::down(int finger, Vec2 point) {
  // at() throws for a finger number out of range, which is why plain indexing is enough further
  // down.
  if (fingers_.at(finger)) give_up(fmt::format("finger {} is down already", finger));
  if (point != kView.clamp(point).xy()) give_up(Spot(point).name() + " is out of view");
  fingers_[finger] = point;
  if (finger == kHand) wrist_.pressed(point);
  if (finger != kThumb) wrist_strip_.pressed(point);
  recorder_.down(finger, point);
}

void Child::move(int finger, Vec2 point) {
  if (!fingers_.at(finger)) give_up(fmt::format("finger {} is not down", finger));
  // A move is pulled back into reach, whereas a press out of view ends the test. A finger that
  // stays where it is adds no command to the recording.
  point = kReach.clamp(point).xy();
  if (point != fingers_[finger]) recorder_.move(finger, point);
  fingers_[finger] = point;
}

void Child::up(int finger) {
  if (!fingers_.at(finger)) give_up(fmt::format("finger {} is not down", finger));
  if (finger != kThumb) wrist_strip_.lifted(*fingers_[finger]);
  fingers_[finger].reset();
  recorder_.up(finger);
}

Vec2 Child::hand() {
  if (!fingers_[kHand]) give_up("nothing is held: grab or press first");
  return *fingers_[kHand];
}

void Child::touch(Vec2 point) {
  down(kHand, point);
  wait_frames(kPressFrames);
}

void Child::release() {
  up(kHand);
  wait_frames(2);
}

void Child::click(Vec2 point) {
  touch(point);
  release();
}

// Says whether the finger has arrived.
bool Child::step_towards(Vec2 goal) {
  // The goal is clamped just as move() clamps, or the finger could never arrive at one beyond its
  // reach. The last step is cut to the way left, so the finger lands on the goal without
  // overshooting.
  const Vec2 way = kReach.clamp(goal).xy() - hand();
  const float stride = pace * kRealFrameTime;
  const bool arrives = way.length() <= stride;
  move(kHand, hand() + (arrives ? way : way.normalized() * stride));
  return arrives;
}

void Child::travel(const Spot& spot) {
  Vec2 goal = await_spot(spot);
  bool arrived = false;
  const auto step = [&] {
    // The goal is looked up again before each step, so the finger follows a thing that moves. If
    // the spot has no centre for a while, the finger heads for the last one known.
    goal = spot.centre().value_or(goal);
    arrived = step_towards(goal);
  };
  if (!persist([&] { return arrived; }, step)) give_up("never caught up with " + spot.name());
  wait_frames(kPressFrames);
}

// --- Getting ready ---

Object Child::await_rest(const Thing& thing) {
  Object object = wait_for(thing);
  // Six still frames in a row are needed, and one faster frame starts the count again. After 3
  // seconds' worth of rounds the thing is taken as it is, moving or not. It is looked up anew each
  // frame, since it may become untouchable or be replaced meanwhile.
  for (int still = 0, frames_left = frames_in(kLongestRestWait);
       still < kRestFrames && frames_left > 0; --frames_left) {
    const Vec2 before = view_position(object);
    frame();
    object = wait_for(thing);
    still = (view_position(object) - before).length() < kRestingDrift ? still + 1 : 0;
  }
  return object;
}

Vec2 Child::await_spot(const Spot& spot) {
  wait_until(spot.name() + " is in view", [&] {
    const auto centre = spot.centre();
    return centre && *centre == kView.clamp(*centre).xy();
  });
  return *spot.centre();
}

// The order matters: resting the thumb can take frames, so it comes before the wait for rest, and
// the press point is worked out last, from where the thing lies now.
Object Child::take_hold(const Thing& thing) {
  rest_thumb();
  const Object object = await_rest(thing);
  touch(press_point(object).value());
  return object;
}

// --- Clumsiness ---

void Child::rest_thumb() {
  const int scene = World::current().scenes_loaded();
  // The thumb comes up when the child has turned careful, or when another scene has loaded since
  // it came down and its place may no longer be bare.
  if (fingers_[kThumb] && (!clumsy() || scene != thumb_scene_)) {
    up(kThumb);
    frame();
  }
  if (!clumsy() || fingers_[kThumb]) return;
  // A place is bare if a press there reaches nothing, or only something without a press area. If
  // no place is bare, the child goes without a thumb.
  const auto* bare = std::ranges::find_if(kThumbPlaces, [](Vec2 place) {
    const Object there = object_pressed_at(place);
    return !there || !press_area(there);
  });
  if (bare == std::end(kThumbPlaces)) return;
  thumb_scene_ = scene;
  down(kThumb, *bare);
  frame();
}

void Child::fumble(const Thing& thing, const Spot& goal) {
  if (!clumsy()) return;
  take_hold(thing);
  // The thing is dropped half a unit further from the goal: held at (1, 0) with the goal at (3,
  // 0), it is let go at (0.5, 0). The caller then has to take hold of it again.
  const Vec2 away = (hand() - await_spot(goal)).normalized();
  travel(kReach.clamp(hand() + away * kFumbleDistance).xy());
  release();
  note("dropped " + thing.name() + " in the wrong place");
}

void Child::carefully(const std::function<void()>& steps) {
  const Manner manner = std::exchange(manner_, Manner::Careful);
  // Lifts a resting thumb, as the manner is careful by now. The next gesture after the steps puts
  // it down again.
  rest_thumb();
  steps();
  manner_ = manner;
}

// --- Gestures ---

void Child::tap(const Thing& thing) {
  note("tap " + thing.name());
  const Object object = take_hold(thing);
  const Vec2 point = hand();
  release();
  // The second tap is made only if the same object would still get it. Otherwise it could hit
  // whatever the first tap brought up in that place.
  if (clumsy() && object && object_pressed_at(point) == object) {
    note("tap it a second time (tap_once never does)");
    click(point);
  }
}

void Child::tap_once(const Thing& thing) {
  note("tap " + thing.name());
  take_hold(thing);
  release();
}

void Child::snatch(const Thing& thing) {
  note("snatch " + thing.name());
  click(press_point(wait_for(thing)).value());
}

void Child::tap_at(const Spot& spot) {
  note("tap at " + spot.name());
  press(spot);
  release();
}

Object Child::grab(const Thing& thing) {
  note("grab " + thing.name());
  return take_hold(thing);
}

void Child::press(const Spot& spot) {
  rest_thumb();
  touch(await_spot(spot));
}

void Child::move_to(const Spot& spot) {
  note("move to " + spot.name());
  travel(spot);
}

void Child::hold(const Thing& thing, float time) {
  grab(thing);
  // The press itself has already taken kPressFrames. For a shorter time the count is negative, and
  // no further frames are waited.
  wait_frames(frames_in(time) - kPressFrames);
  release();
}

void Child::hold(const Thing& thing, const Condition& until) {
  grab(thing);
  wait_until("holding " + thing.name() + " has its effect", until);
  release();
}

void Child::drag(const Thing& thing, const Spot& to) {
  note(fmt::format("drag {} to {}", thing.name(), to.name()));
  fumble(thing, to);
  take_hold(thing);
  travel(to);
  release();
}

void Child::place(const Thing& thing, const Spot& to) {
  note(fmt::format("place {} on {}", thing.name(), to.name()));
  fumble(thing, to);
  const Object object = take_hold(thing);
  await_spot(to);
  // The game may take the thing out of the hand on the way, so the aim is mended only a few times.
  constexpr int kAims = 3;
  for (int aim = 0; aim < kAims && object && press_area(object) && to.pivot(); ++aim) {
    // The hand moves by what the thing's pivot lacks, wherever it was gripped: with the pivot at
    // (1, 1), the target at (3, 2) and the hand at (1.2, 1.1), it goes to (3.2, 2.1). Later rounds
    // make up for a thing that did not follow exactly.
    const Vec2 miss = *to.pivot() - view_position(object);
    if (miss.length() < kNearEnough) break;
    travel(kReach.clamp(hand() + miss).xy());
  }
  release();
}

void Child::circle(const Spot& centre, float radius, const Condition& until) {
  note("circle round " + centre.name());
  const Vec2 middle = await_spot(centre);
  constexpr float kFastestTurn = 12;  // degrees a frame
  // The turn matches the arc that the finger covers in a frame at its pace. The cap of 12 degrees
  // leaves at least 30 points to a circle, so a small one stays round.
  const float turn = std::min(degrees(pace * kRealFrameTime / radius), kFastestTurn);
  const Vec2 from = hand() - middle;
  float angle = degrees(std::atan2(from.y, from.x));
  const auto step = [&] {
    // The angle advances only once the finger has reached its point, so it starts from the side
    // where the hand is and cuts no corners. Falling angles go clockwise.
    if (step_towards(middle + direction(angle) * radius)) angle -= turn;
  };
  if (!persist(until, step)) give_up(fmt::format("stirred for {} s in vain", patience));
}

void Child::stir(const Thing& thing, const Spot& centre, float radius, const Condition& until) {
  grab(thing);
  circle(centre, radius, until);
  release();
}

void Child::rub(Rect area, const Condition& until) {
  note("scribble");
  int pass = 0;
  std::size_t next = 0;
  std::vector<Vec2> corners = zigzag(area, pass);
  const auto step = [&] {
    // The index moves on only when a corner is reached. After the last corner, a new pass crosses
    // the area the other way, to cover what the first left out.
    if (!step_towards(corners[next]) || ++next < corners.size()) return;
    corners = zigzag(area, ++pass);
    next = 0;
  };
  if (!persist(until, step)) give_up(fmt::format("scribbled for {} s in vain", patience));
}

void Child::scribble(Rect area, const Condition& until) {
  press(area.centre());
  rub(area, until);
  release();
}

void Child::scribble(const Thing& tool, Rect area, const Condition& until) {
  grab(tool);
  rub(area, until);
  release();
}

void Child::swipe(const Spot& from, const Spot& to, float time) {
  note(fmt::format("swipe from {} to {}", from.name(), to.name()));
  // The end is awaited before the press, so that the finger is not held down while waiting for it.
  const Vec2 end = await_spot(to);
  press(from);
  const Vec2 start = hand();
  // At least one frame keeps the division valid, and the last step lands exactly on the end. The
  // finger is lifted straight from the movement, without the pause that travel makes.
  const int frames = std::max(1, frames_in(time));
  for (int i = 1; i <= frames; ++i) {
    move(kHand, blend(start, end, static_cast<float>(i) / static_cast<float>(frames)));
    frame();
  }
  release();
}

void Child::scroll_to(const Thing& thing) {
  note("scroll to " + thing.name());
  wait_until(thing.name() + " exists", [&] { return !thing.matches().empty(); });
  const Object object = thing.matches().front();
  Object list = object;
  while (list && !list.has<ScrollView>()) list = list.parent();
  if (!list) give_up(thing.name() + " is in no scroll view");

  constexpr int kMostStrokes = 40;
  constexpr float kMargin = 0.4f;  // from the middle of the thing to the edge of the window
  for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
    wait_until(list.name() + " can be scrolled", [&] { return press_area(list).has_value(); });
    const Rect window = *press_area(list);
    // In a window 1 unit wide the margin shrinks from 0.4 to 0.25, so the inner area keeps at
    // least half of each side.
    const Vec2 margin{std::min(kMargin, window.width() / 4),
                      std::min(kMargin, window.height() / 4)};
    const Rect inner = Rect::around(window.centre(), window.size() - margin * 2);
    const Vec2 centre = view_centre(object);
    if (inner.contains(centre)) return;

    // The stroke is centred on the window and as long as the way to go: with the thing 3 units
    // below the middle, the finger goes from 1.5 below to 1.5 above. Longer ways are clamped to
    // the inner area and take several strokes.
    const Vec2 half_way = (window.centre() - centre) / 2;
    press(inner.clamp(window.centre() - half_way).xy());
    travel(inner.clamp(window.centre() + half_way).xy());
    wait_frames(kRestFrames);  // or the list would fly on
    release();
    wait(0.5f);
  }
  give_up("scrolling never brought " + thing.name() + " into view");
}

}  // namespace gloop
