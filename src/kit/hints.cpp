/*
 * Shows a child what to do next, with looping clips for waiting things and a hand that acts out a
 * gesture. guide() and guide_to() add lessons to a single Coach, made on first use. The Coach
 * counts idle frames, picks the first lesson that can be done now, and hands its gesture to the
 * HintHand on its own object. HintHand then plays it by changing the sprite's pose, never the
 * object's position. Hands made with hint_hand() share the "Hint" tag, by which the Coach notices
 * them and keeps out of their way.
 */
#include "kit/hints.h"

#include "engine/physics/touch_area.h"
#include "engine/widgets/widget.h"
#include "kit/orders.h"
#include "kit/stage.h"

namespace gloop {
namespace {

constexpr float kPressedScale = 0.85f;

// How far `time` has come between two moments, eased.
float between(float time, float from, float to) {
  // Halfway in time is halfway in value: 0.95 between 0.4 and 1.5 gives 0.5.
  return eased(Ease::InOutSine, (time - from) / (to - from));
}

float length_of(Gesture::Kind kind) {
  using enum Gesture::Kind;
  // Each length must leave time to let go after the movement. A drag arrives at 1.5, lifts between
  // 1.55 and 1.75, and shrinks away from 1.85 to 2.
  return kind == Tap ? 0.9f : kind == Hold || kind == Drag ? 2 : 3.6f;
}

// Where the fingertip is at `time`, from its starting point; `way` leads from there to the goal.
Vec2 fingertip(const Gesture& gesture, Vec2 way, float time) {
  using enum Gesture::Kind;
  if (gesture.kind == Tap || gesture.kind == Hold) return {};
  if (gesture.kind == Drag) return way * between(time, 0.4f, 1.5f);
  // The stroke widens from nothing while the hand is still on its way, so travel passes into
  // stirring or rubbing without a jump.
  const float reach = gesture.size * between(time, 0.8f, 1.3f);
  const Vec2 round = direction(time * 400);
  const Vec2 stroke = gesture.kind == Stir ? Vec2{round.x, round.y * 0.7f}
                                           : Vec2{round.x, 0.4f * std::sin(time * 2)};
  return way * between(time, 0.3f, 1.1f) + stroke * reach;
}

std::optional<Rect> pressable_area(const Object& thing) {
  // A widget knows its own touch area, so it is asked first; other things fall back on their
  // physics. Without a value the thing can't be pressed now.
  const Widget* widget = thing.try_get<Widget>();
  return widget != nullptr ? widget->touch_area() : touch_area(thing);
}

bool shows_in_view(const Object& hand) {
  // An active hand may still be invisible: faded out, scaled to zero or outside the view. Such a
  // hand must not silence the Coach.
  const SpriteRenderer& sprite = hand.sprite();
  return sprite.running() && sprite.alpha() > 0 && hand.world_scale().x != 0 &&
         !view_bounds(hand, sprite.picture().bounds()).intersect(kView).empty();
}

// The one hand behind guide(). It lives in the view, so that it keeps its size under any camera.
class Coach : public Component {
 public:
  // `thing` may be destroyed while its lesson stays in the list, so it is tested before use. An
  // empty `wanted` sets no condition.
  struct Lesson {
    Object thing;
    Gesture gesture;
    Object target;  // if set, it is the gesture's goal
    std::function<bool()> wanted;
  };
  std::vector<Lesson> lessons;

  void on_frame() override {
    constexpr int kPatience = 70;  // frames
    constexpr int kGlance = 15;
    const bool busy = std::ranges::any_of(input().touches(), [](const Touch& touch) {
      return touch.phase != TouchPhase::Stationary;
    });
    // A thumb that only rests on the screen is no sign that the child knows what to do.
    if (pointer().down) holding_ = static_cast<bool>(object_under(pointer().position));
    // A press that met no object leaves this false, so a thumb resting beside everything doesn't
    // stop the idle count.
    if (pointer().up) holding_ = false;
    idle_frames_ = busy || holding_ ? 0 : idle_frames_ + 1;
    if (idle_frames_ == 0) {
      object().hide();
    } else if (idle_frames_ >= kPatience && idle_frames_ % kGlance == 0) {
      // Reached at multiples of 15 from 70 on, so first at frame 75, then at 90. The gap between
      // looks is what lets look_around() tell whether a thing has moved.
      look_around();
    }
  }

 private:
  void look_around() {
    constexpr float kTremble = 0.03f;  // a soft body never lies quite still
    const auto [lesson, area] = next_lesson();
    // Compares with the place seen at the previous look. All lessons share that place, so
    // switching to a thing elsewhere also counts as movement: the hand hides for one look and then
    // appears at the new thing.
    const bool at_rest =
        lesson != nullptr && (lesson->thing.position() - last_seen_).xy().length() < kTremble;
    if (lesson != nullptr) last_seen_ = lesson->thing.position();
    if (!at_rest || another_hand_shows()) return object().hide();
    // Already showing: starting again here would cut the gesture short every 15 frames.
    if (object().sprite().enabled()) return;

    // A target's place is read now, not when the lesson was added, since it may have moved since.
    const Vec3 goal = lesson->target ? lesson->target.position() : Vec3(lesson->gesture.goal);
    HintHand& hand = object().get<HintHand>();
    hand.gesture = lesson->gesture;
    // The goal is a point of the world, but this hand lives in the overlay, so it has to pass
    // through the camera.
    hand.gesture.goal = camera().to_view(goal).xy();
    hand.restart();
    object().set_position(area.centre());
    // Clears the offset and scale left from the last showing, which would otherwise be seen until
    // the next pose is set.
    object().sprite().pose = {};
    object().show();
  }

  // Takes lessons in the order they were added and gives a null lesson if none can be done now.
  // The pointer leads into `lessons`, so it must not be kept while lessons are added.
  std::pair<const Lesson*, Rect> next_lesson() const {
    for (const Lesson& lesson : lessons) {
      if (!lesson.thing || !lesson.thing.active() || (lesson.wanted && !lesson.wanted())) continue;
      if (const std::optional<Rect> area = pressable_area(lesson.thing)) return {&lesson, *area};
    }
    return {};
  }

  bool another_hand_shows() const {
    return std::ranges::any_of(find_all_tagged("Hint"), [this](const Object& hand) {
      // The Coach's own hand carries the same tag and has to be left out, or it would hide itself.
      return hand != object() && shows_in_view(hand);
    });
  }

  int idle_frames_ = 0;
  bool holding_ = false;
  Vec3 last_seen_;
};

Coach& coach() {
  if (const Object hand = find("Coach")) return hand.get<Coach>();
  // hint_hand() supplies the sprite and the HintHand that look_around() relies on.
  return hint_hand("Coach", {}).under(overlay()).hidden().add<Coach>();
}

}  // namespace

Clip bob() {
  return Clip(1.1f, kBob)
      .looping()
      .swing(Channel::PoseY, 0, 0.12f)
      .swing(Channel::PoseScale, 1, 1.03f);
}

namespace {

constexpr float kTurn = 0.55f;  // seconds from one hop to the next
constexpr float kRest = 1.6f;   // after the last, before the first hops again

float turns_length(int turns) { return kTurn * static_cast<float>(turns) + kRest; }

}  // namespace

// Every clip of a row has the same length and differs just in where its hop begins. Start them
// together, or the turns drift apart.
Clip hop_in_turn(int turn, int turns, const std::vector<Object>& riders) {
  const float length = turns_length(turns);
  const float start = kTurn * static_cast<float>(turn);
  const auto hop = [&](std::vector<Key> shape) {
    // Holds the first pose until the turn comes and the last one until the loop ends. For turn 1
    // of 3 the hop runs from 0.55 to 1.15, then rests until 3.25.
    std::vector<Key> keys{{0, shape.front().value}};
    for (const Key key : shape) keys.push_back({start + key.time, key.value});
    keys.push_back({length, shape.back().value});
    return keys;
  };
  Clip clip(length);
  clip.looping();
  std::vector<Object> targets{Object()};  // the clip's own object first
  targets.insert(targets.end(), riders.begin(), riders.end());
  for (const Object& target : targets) {
    clip.on(target)
        .track(Channel::PoseY, hop({{0, 0}, {0.12f, -0.03f}, {0.3f, 0.5f}, {0.48f, 0}, {0.6f, 0}}))
        .track(Channel::PoseScaleX,
               hop({{0, 1}, {0.12f, 1.07f}, {0.3f, 0.96f}, {0.48f, 1.08f}, {0.6f, 1}}))
        .track(Channel::PoseScaleY,
               hop({{0, 1}, {0.12f, 0.92f}, {0.3f, 1.05f}, {0.48f, 0.92f}, {0.6f, 1}}));
  }
  return clip;
}

Clip lit_in_turn(int turn, int turns) {
  constexpr float kFade = 0.1f;
  const float length = turns_length(turns);
  const float on = kTurn * static_cast<float>(turn);
  const bool first = turn == 0, last = turn == turns - 1;
  // Turn 1 of 3 is dark until 0.45, full from 0.55 to 1.1 and dark again from 1.2. The last light
  // ends at 1 and the first begins at 1, so the loop has no dark moment; a single turn shines
  // throughout.
  std::vector<Key> keys{{0, first ? 1.0f : 0.0f}};
  // Each light is full before the one before it begins to fade, so that one always shines.
  if (!first) keys.insert(keys.end(), {{on - kFade, 0}, {on, 1}});
  if (!last) keys.insert(keys.end(), {{on + kTurn, 1}, {on + kTurn + kFade, 0}});
  keys.push_back({length, last ? 1.0f : 0.0f});
  return Clip(length).looping().track(Channel::Alpha, keys);
}

Clip pulse() { return Clip(1).looping().swing(Channel::PoseScale, 1, 1.1f); }

Clip pop_in() { return Clip(0.4f).track(Channel::PoseScale, {{0, 0}, {0.4f, 1}}, Ease::OutBack); }

void HintHand::on_frame() {
  SpriteRenderer& sprite = object().sprite();
  // Rewinding while hidden makes the next showing begin with the gesture's start.
  if (!sprite.enabled()) return restart();

  const float length = length_of(gesture.kind);
  time_ = std::fmod(time_ + kRealFrameTime, length);
  // Rises to 1 as the finger presses and returns to 0 as it lifts; for a tap of 0.9 seconds the
  // lift runs from 0.45 to 0.65.
  const float pressed = between(time_, 0.1f, 0.3f) - between(time_, length - 0.45f, length - 0.25f);
  float size = blend(1.0f, kPressedScale, pressed);
  // A hand that has travelled shrinks away at the goal, and grows again where it begins.
  if (gesture.kind != Gesture::Kind::Tap && gesture.kind != Gesture::Kind::Hold) {
    size *= between(time_, 0, 0.15f) - between(time_, length - 0.15f, length);
  }
  // The pose's offset is in the hand's own space, so the goal is brought there, afresh each frame
  // in case the hand has moved.
  const Vec2 way = object().placement().local_point(gesture.goal).xy();
  sprite.pose = {.offset = fingertip(gesture, way, time_), .scale = {size, size}};
}

Prop hint_hand(std::string name, Vec2 at, Gesture gesture) {
  return spawn(std::move(name))
      .tagged("Hint")
      .at(at)
      .picture(kKit("hint_hand"), order::kHint)
      .with<HintHand>(gesture);
}

Prop guide(const Prop& thing, Gesture gesture, std::function<bool()> wanted) {
  coach().lessons.push_back({thing, gesture, {}, std::move(wanted)});
  return thing;
}

Prop guide_to(const Prop& thing, const Object& target, std::function<bool()> wanted) {
  // The empty goal is never used: with a target set, the Coach takes the target's place instead.
  coach().lessons.push_back({thing, Gesture::drag_to({}), target, std::move(wanted)});
  return thing;
}

}  // namespace gloop
