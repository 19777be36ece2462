/*
 * Plays keyframed clips: chained calls collect tracks, flipbooks and events, and a player turns
 * elapsed time into values written straight onto objects. Once a frame `advance_all` steps the
 * players in the roster; `advance` moves the time on, applies the clip there and then sends the
 * events just passed. What follows a clip is decided in the step after its end was shown: its
 * successor, another round or a stop. `play` alone switches clips, and the counter it raises tells
 * a running `send_events` to stop.
 */
#include "engine/motion/clip.h"

#include "engine/core/roster.h"
#include "engine/core/world.h"
#include "engine/draw/sprite.h"

namespace gloop {
namespace {

constexpr double kSlack = 1e-4;  // seconds; see the scheduler

// Needs at least one key, sorted by time. Outside the keys the nearest value holds. Of keys that
// share a time the last one wins, and `next` is strictly later than `last`, so the span divided by
// is not zero. With keys {0, 1} and {2.5, 1.1}, time 1.25 is halfway and InOutSine gives 1.05.
float sample(const std::vector<Key>& keys, Ease ease, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return blend(last.value, next->value, eased(ease, (time - last.time) / (next->time - last.time)));
}

void set(const Object& target, Channel channel, float value) {
  const Vec3 at = target.local_position();
  const Vec3 size = target.scale();
  // clang-format off
  switch (channel) {
    case Channel::X:          target.set_local_position({value, at.y, at.z}); break;
    case Channel::Y:          target.set_local_position({at.x, value, at.z}); break;
    case Channel::Angle:      target.set_local_rotation({0, 0, value}); break;
    case Channel::Scale:      target.set_scale({value, value, size.z}); break;
    case Channel::ScaleX:     target.set_scale({value, size.y, size.z}); break;
    case Channel::ScaleY:     target.set_scale({size.x, value, size.z}); break;
    case Channel::PoseX:      target.sprite().pose.offset.x = value; break;
    case Channel::PoseY:      target.sprite().pose.offset.y = value; break;
    case Channel::PoseAngle:  target.sprite().pose.angle = value; break;
    case Channel::PoseScale:  target.sprite().pose.scale = {value, value}; break;
    case Channel::PoseScaleX: target.sprite().pose.scale.x = value; break;
    case Channel::PoseScaleY: target.sprite().pose.scale.y = value; break;
    case Channel::Alpha:      target.get<Drawable>().color.a = value; break;
    case Channel::Fill:       target.sprite().fill = value; break;
    case Channel::Cutoff:     target.get<SpriteMask>().cutoff = value; break;
  }
  // clang-format on
}

// A track whose target is gone drives nothing; the rest of the clip plays on.
Object driven(const Object& target, const Object& own) { return target == Object() ? own : target; }

}  // namespace

Clip& Clip::looping() {
  loop_ = true;
  return *this;
}

Clip& Clip::on(const Object& target) {
  target_ = target;
  return *this;
}

Clip& Clip::track(Channel channel, std::vector<Key> keys, Ease ease) {
  // `sample` reads a key without checking, so a track without keys is dropped here.
  if (!keys.empty()) tracks_.push_back({target_, channel, std::move(keys), ease});
  return *this;
}

// Length 4 and count 2 give keys at 0, 1, 2, 3 and 4 that alternate from, to, from, to, from.
Clip& Clip::swing(Channel channel, float from, float to, int count) {
  std::vector<Key> keys;
  for (int i = 0; i <= 2 * count; ++i) {
    keys.push_back(
        {length_ * static_cast<float>(i) / static_cast<float>(2 * count), i % 2 == 0 ? from : to});
  }
  return track(channel, std::move(keys));
}

Clip& Clip::flipbook(std::vector<Sprite> pictures, float each) {
  if (!pictures.empty()) flipbooks_.push_back({target_, std::move(pictures), each});
  return *this;
}

// Keeps the events sorted by time; those with equal times stay in the order they were added, which
// is the order of sending.
Clip& Clip::event(float time, std::string message, int number) {
  const auto place = std::ranges::upper_bound(events_, time, {}, &Event::time);
  events_.insert(place, {time, std::move(message), number});
  return *this;
}

Clip& Clip::then(std::string next) {
  next_ = std::move(next);
  return *this;
}

void Clip::apply(const Object& own, float time) const {
  for (const Track& track : tracks_) {
    if (const Object target = driven(track.target, own)) {
      set(target, track.channel, sample(track.keys, track.ease, time));
    }
  }
  for (const Flipbook& book : flipbooks_) {
    if (const Object target = driven(book.target, own)) {
      // At its very end a clip still shows its last picture.
      const auto page = static_cast<std::size_t>(std::min(time, length_ - 0.001f) / book.each);
      // With four pictures of 0.25 s in a clip of 1 s, time 1 becomes 0.999 and page 3; page 4
      // would wrap round to the first picture.
      target.sprite().set(book.pictures[page % book.pictures.size()]);
    }
  }
}

ClipPlayer& ClipPlayer::add(Clip clip) {
  clips_.push_back(std::move(clip));
  return *this;
}

// An unknown name throws before any state changes. Nothing is drawn here: the clip first shows in
// the next `advance`, or at once through `rewind`.
void ClipPlayer::play(std::string_view name) {
  const auto found = std::ranges::find(clips_, name, &Clip::name_);
  if (found == clips_.end()) {
    throw StepFailure('"' + object().name() + "\" has no clip \"" + std::string(name) + '"');
  }
  current_ = static_cast<std::size_t>(found - clips_.begin());
  time_ = 0;
  begun_ = ended_ = false;
  ++restarts_;
}

void ClipPlayer::rewind() {
  play(clips_.at(0).name_);
  clips_[0].apply(object(), 0);
}

float ClipPlayer::progress() const {
  const float length = clips_.at(current_).length_;
  return length > 0 ? static_cast<float>(time_ / length) : 1;
}

void ClipPlayer::on_enable() { Roster<ClipPlayer>::get().join(*this); }
void ClipPlayer::on_disable() { Roster<ClipPlayer>::get().leave(*this); }

// Only the pose of its own sprite is reset; what the other channels wrote stays.
void ClipPlayer::on_remove() {
  if (SpriteRenderer* sprite = object().try_get<SpriteRenderer>()) sprite->pose = {};
}

void ClipPlayer::advance_all() {
  const float time = frame_time();
  Roster<ClipPlayer>::get().for_each([time](ClipPlayer& player) {
    World::current().guard(&player, [&] { player.advance(time); });
  });
}

void ClipPlayer::advance(float time) {
  if (clips_.empty() || ended_) return;
  const double length = clips_[current_].length_;
  // The end was shown in an earlier step, so the clip is over now. `begun_` lets a clip of length
  // 0 show once and keeps the recursion below to a single level. A successor takes precedence over
  // looping.
  if (time_ >= length && begun_) {
    const Clip& finished = clips_[current_];
    if (!finished.next_.empty()) {
      play(finished.next_);
      return advance(time);
    }
    ended_ = !finished.loop_;
    if (ended_) return;
    time_ = 0;
    begun_ = false;
  }
  // The first step of a round starts from -1, so that events at time 0 fall inside the window,
  // again in each loop.
  const double from = std::exchange(begun_, true) ? time_ : -1;
  // Time past the end is dropped, not carried over: 0.99 + 0.02 in a clip of length 1 gives 1.
  time_ = time_ + time + kSlack >= length ? length : time_ + time;
  clips_[current_].apply(object(), static_cast<float>(time_));
  // Comes last, so that handlers find the new values in place and may call `play` without this
  // step overwriting its state.
  send_events(from, time_);
}

std::vector<std::string> ClipPlayer::event_messages() const {
  std::vector<std::string> messages;
  for (const Clip& clip : clips_) {
    for (const Clip::Event& event : clip.events_) messages.push_back(event.message);
  }
  return messages;
}

void ClipPlayer::send_events(double from, double to) {
  const int restarts = restarts_;
  // A handler may start another clip, or remove this player.
  for (std::size_t i = 0; restarts == restarts_ && i < clips_[current_].events_.size(); ++i) {
    const Clip::Event& event = clips_[current_].events_[i];
    // The slack shifts both ends of the window alike, so neighbouring steps neither skip nor
    // repeat an event. One at 0.1 is sent by a step that ends at 0.09995, and the next step passes
    // over it.
    if (event.time <= from + kSlack || event.time > to + kSlack || removed()) continue;
    // The message is copied because a handler may call `add`, which can move the clips in memory.
    object().send(std::string(event.message), event.number);
  }
}

}  // namespace gloop
