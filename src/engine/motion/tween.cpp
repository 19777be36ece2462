/*
 * Runs tweens from launch to completion. `launch` puts the shared state into the run's list and
 * the target's node, while handles hold it weakly. Once a frame `advance_all` steps the list:
 * after the delay `begin` displaces older tweens and reads the start value, then `value_at`
 * computes and `write` stores the driven parts. Ending only sets a flag; both lists are cleared of
 * ended tweens after the loop, so callbacks may launch or kill tweens meanwhile.
 */
#include "engine/motion/tween.h"

#include "engine/core/world.h"
#include "engine/draw/sprite.h"
#include "engine/motion/tween_state.h"

namespace gloop {
namespace {

using Property = TweenState::Property;
using Value = TweenState::Value;

constexpr double kSlack = 1e-4;  // seconds; see the scheduler

struct RunningTweens {
  std::vector<std::shared_ptr<TweenState>> list;
};

Value read(const Object& target, Property property) {
  const auto of = [](Vec3 v) { return Value{v.x, v.y, v.z, 0}; };
  const auto of_color = [](Color c) { return Value{c.r, c.g, c.b, c.a}; };
  // clang-format off
  switch (property) {
    case Property::Position:      return of(target.position());
    case Property::LocalPosition: return of(target.local_position());
    case Property::Rotation:      return of(target.rotation());
    case Property::LocalRotation: return of(target.local_rotation());
    case Property::Scale:         return of(target.scale());
    case Property::Color:         return of_color(target.get<Drawable>().color);
    case Property::Fill:          return {target.sprite().fill};
  }
  // clang-format on
  return {};
}

void write(const TweenState& tween, const Value& wanted) {
  // A tween whose parts have all been taken over may run on just for its completion callback; it
  // must not touch the target.
  if (tween.parts == 0) return;
  const Object& target = tween.target;
  // Reads the value afresh, so the parts that this tween does not drive keep what others have
  // written to them since.
  Value v = read(target, tween.property);
  for (std::size_t i = 0; i < v.size(); ++i) {
    if ((tween.parts >> i & 1) != 0) v[i] = wanted[i];
  }
  const Vec3 xyz{v[0], v[1], v[2]};
  // clang-format off
  switch (tween.property) {
    case Property::Position:      target.set_position(xyz); break;
    case Property::LocalPosition: target.set_local_position(xyz); break;
    case Property::Rotation:      target.set_rotation(xyz); break;
    case Property::LocalRotation: target.set_local_rotation(xyz); break;
    case Property::Scale:         target.set_scale(xyz); break;
    case Property::Color:         target.get<Drawable>().color = {v[0], v[1], v[2], v[3]}; break;
    case Property::Fill:          target.sprite().fill = v[0]; break;
  }
  // clang-format on
}

// Local and world forms move the same thing, so a tween on one has to displace a tween on the
// other.
Property underlying(Property property) {
  if (property == Property::LocalPosition) return Property::Position;
  return property == Property::LocalRotation ? Property::Rotation : property;
}

void call(const TweenState::Callback& callback) {
  if (callback.action) World::current().guard(callback.owner.get(), callback.action);
}

// An older tween that is left with nothing to drive ends, unless somebody awaits its completion.
void replace_older(const TweenState& tween) {
  for (const auto& older : tween.target.node().tweens) {
    // The new tween is in this list too, but is not marked as started yet, which keeps it from
    // replacing itself.
    if (!older->started || older->ended || (older->parts & tween.parts) == 0) continue;
    if (underlying(older->property) != underlying(tween.property)) continue;
    // Must come before the parts are cleared, since `write` stores only the parts still driven,
    // and before the new punch reads its start.
    if (older->is_punch && tween.is_punch) write(*older, older->start);
    // A `move_x` that begins during a `move_to` takes over x and leaves it y and z.
    older->parts &= ~tween.parts;
    // An endless tween never completes, so its callback is no reason to keep it.
    if (older->parts == 0 && (!older->on_complete.action || older->loops == kForever)) {
      older->ended = true;
    }
  }
}

// Adds up 64 straight steps over the driven parts, so that curved courses such as jumps are
// measured along their way, not from end to end.
float course_length(const TweenState& tween) {
  constexpr int kSamples = 64;
  float length = 0;
  Value last = tween.start;
  for (int sample = 1; sample <= kSamples; ++sample) {
    const Value next = tween.course(tween.start, static_cast<float>(sample) / kSamples);
    float squares = 0;
    for (std::size_t i = 0; i < next.size(); ++i) {
      if ((tween.parts >> i & 1) != 0) squares += (next[i] - last[i]) * (next[i] - last[i]);
    }
    length += std::sqrt(squares);
    last = next;
  }
  return length;
}

// The order matters: older tweens yield before `started` is set and the start is read, and the
// length needs that start. By speed, a length of 6 at 3 a second becomes a duration of 2.
void begin(TweenState& tween) {
  replace_older(tween);
  tween.started = true;
  tween.start = read(tween.target, tween.property);
  if (tween.by_speed && tween.duration > 0) tween.duration = course_length(tween) / tween.duration;
  call(tween.on_start);
}

Value value_at(const TweenState& tween, int round, float fraction) {
  // Turning the fraction round before easing makes the way back retrace the way out.
  if (tween.loop == Loop::Yoyo && round % 2 == 1) fraction = 1 - fraction;
  Value value = tween.course(tween.start, eased(tween.ease, fraction));
  if (tween.loop == Loop::Incremental) {
    const Value end = tween.course(tween.start, 1);
    for (std::size_t i = 0; i < value.size(); ++i) {
      // Going from 2 to 5 with a linear ease, round 2 at fraction 0.5 gives 3.5 + 2 * 3 = 9.5.
      value[i] += (end[i] - tween.start[i]) * static_cast<float>(round);
    }
  }
  return value;
}

void advance(TweenState& tween, float time) {
  tween.elapsed += time;
  const double running_for = tween.elapsed - tween.delay;
  if (running_for < -kSlack) return;
  if (!tween.started) begin(tween);
  // The start callback may have killed the tween.
  if (tween.ended) return;

  // Without a duration there are no rounds to count, so an endless tween of length 0 takes the
  // branch below and completes at once.
  const bool endless = tween.loops == kForever && tween.duration > 0;
  if (endless || running_for + kSlack < static_cast<double>(tween.duration) * tween.loops) {
    // Within the slack `running_for` may still be slightly negative, hence the lower bound of 0.
    const double rounds = tween.duration > 0 ? std::max(running_for, 0.0) / tween.duration : 0;
    const int round = static_cast<int>(rounds);
    write(tween, value_at(tween, round, static_cast<float>(rounds - round)));
    return;
  }
  // Writes the exact end of the last round, however far the frame overshot it. After two yoyo
  // rounds that is the start value.
  write(tween, value_at(tween, std::max(tween.loops - 1, 0), 1));
  // Set before the callback, so that in there `alive` is false and `kill` no longer moves a punch
  // back.
  tween.ended = true;
  call(tween.on_complete);
}

template <class Change>
Tween with(const Tween& handle, const std::weak_ptr<TweenState>& state, const Change& change) {
  if (const auto tween = state.lock()) change(*tween);
  return handle;
}

}  // namespace

Tween launch(TweenState tween) {
  // The result is dropped. If the property cannot be read, the exception reaches the caller before
  // either list holds the tween.
  read(tween.target, tween.property);
  const auto state = std::make_shared<TweenState>(std::move(tween));
  state->target.node().tweens.push_back(state);
  run_state<RunningTweens>().list.push_back(state);
  return Tween(state);
}

void Tween::advance_all() {
  auto& list = run_state<RunningTweens>().list;
  const float time = frame_time();
  // Tweens that callbacks make here begin in the next frame.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    // Refers to the state itself, not to its slot in the list, which may move when a callback
    // launches another tween.
    TweenState& tween = *list[i];
    if (!tween.target) tween.ended = true;
    if (tween.ended || tween.paused) continue;
    try {
      advance(tween, time);
    } catch (const StepFailure&) {
      tween.ended = true;  // the component that it drove has been removed
    }
  }
  std::erase_if(list, [](const std::shared_ptr<TweenState>& tween) {
    if (tween->ended && tween->target) std::erase(tween->target.node().tweens, tween);
    return tween->ended;
  });
}

Tween Tween::ease(Ease curve) const {
  return with(*this, state_, [&](TweenState& tween) { tween.ease = curve; });
}

// Subtracted from the elapsed time in each step, so changing it on a running tween shifts its
// progress.
Tween Tween::delay(float time) const {
  return with(*this, state_, [&](TweenState& tween) { tween.delay = time; });
}

Tween Tween::loops(int count, Loop kind) const {
  return with(*this, state_, [&](TweenState& tween) {
    tween.loops = count;
    tween.loop = kind;
  });
}

// Looked at once, when the tween begins; later calls change nothing.
Tween Tween::by_speed() const {
  return with(*this, state_, [](TweenState& tween) { tween.by_speed = true; });
}

Tween Tween::id(std::string name) const {
  return with(*this, state_, [&](TweenState& tween) { tween.id = std::move(name); });
}

// There is one action for the start and one for completion, and a new one replaces the old.
// `send_on_complete` uses the same place as `on_complete`.
Tween Tween::set_callback(bool at_start, Component* owner, std::function<void()> action) const {
  return with(*this, state_, [&](TweenState& tween) {
    TweenState::Callback& callback = at_start ? tween.on_start : tween.on_complete;
    callback.action = std::move(action);
    if (owner != nullptr) callback.owner = owner->shared_from_this();
  });
}

Tween Tween::send_on_complete(const Object& receiver, std::string message) const {
  return set_callback(false, nullptr, [receiver, message] { receiver.send(message); });
}

Tween Tween::pause() const {
  return with(*this, state_, [](TweenState& tween) { tween.paused = true; });
}

Tween Tween::resume() const {
  return with(*this, state_, [](TweenState& tween) { tween.paused = false; });
}

// A punch goes back to its start value if it had begun; other tweens stop where they are. The
// completion callback is not called.
void Tween::kill() const {
  with(*this, state_, [](TweenState& tween) {
    if (tween.is_punch && tween.started && !tween.ended && tween.target) write(tween, tween.start);
    tween.ended = true;
  });
}

// Also true while the tween is paused or waits out its delay.
bool Tween::alive() const {
  const auto tween = state_.lock();
  return tween && !tween->ended && tween->target;
}

}  // namespace gloop
