#pragma once

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace gloop {

enum class Channel {
  // The object's local placement.
  X,
  Y,
  Angle,
  Scale,
  ScaleX,
  ScaleY,
  // The picture alone (see Pose): these never fight a drag or a tween.
  PoseX,
  PoseY,
  PoseAngle,
  PoseScale,
  PoseScaleX,
  PoseScaleY,
  Alpha,   // of its sprite or label
  Fill,    // of its sprite
  Cutoff,  // of its mask
};

struct Key {
  float time;
  float value;
};

// Keyframes with named events:
//
//   Clip(5).track(Channel::PoseScale, {{0, 1}, {2.5f, 1.1f}, {5, 1}}).event(5, "Stopmixing")
//
// A track drives the clip player's own object, or the one last named by on().
class Clip {
 public:
  explicit Clip(float length, std::string name = {}) : length_(length), name_(std::move(name)) {}

  Clip& looping();
  Clip& on(const Object& target);
  // `ease` shapes the way from each key to the next.
  Clip& track(Channel channel, std::vector<Key> keys, Ease ease = Ease::InOutSine);
  // Swings smoothly from `from` to `to` and back, `count` times in the length of the clip.
  Clip& swing(Channel channel, float from, float to, int count = 1);
  // Shows the pictures one after the other, each for `each` seconds, over and over.
  Clip& flipbook(std::vector<Sprite> pictures, float each);
  // Sends the message to the clip player's object.
  Clip& event(float time, std::string message, int number = 0);
  // The clip that follows when this one ends.
  Clip& then(std::string next);

 private:
  friend class ClipPlayer;
  struct Track {
    Object target;
    Channel channel;
    std::vector<Key> keys;
    Ease ease;
  };
  struct Flipbook {
    Object target;
    std::vector<Sprite> pictures;
    float each;
  };
  struct Event {
    float time;
    std::string message;
    int number;
  };
  void apply(const Object& own, float time) const;

  float length_;
  std::string name_;
  std::string next_;
  bool loop_ = false;
  Object target_;
  std::vector<Track> tracks_;
  std::vector<Flipbook> flipbooks_;
  std::vector<Event> events_;
};

// Plays its first clip while it is switched on. Switching it off holds it where it is.
class ClipPlayer : public Component {
 public:
  ClipPlayer() = default;
  explicit ClipPlayer(Clip first) { add(std::move(first)); }

  ClipPlayer& add(Clip clip);
  // Starts the clip of that name from its beginning.
  void play(std::string_view name);
  // Back to the beginning of the first clip, which shows at once even while switched off.
  void rewind();
  const std::string& current() const { return clips_.at(current_).name_; }
  float progress() const;  // 0 to 1 through the current clip
  // The messages that the events of all its clips send to its object.
  std::vector<std::string> event_messages() const;

  void on_enable() override;
  void on_disable() override;
  void on_remove() override;

  // For the engine: moves every running player on by one frame.
  static void advance_all();

 private:
  void advance(float time);
  void send_events(double from, double to);

  std::vector<Clip> clips_;
  std::size_t current_ = 0;
  double time_ = 0;
  int restarts_ = 0;
  bool begun_ = false;
  bool ended_ = false;
};

}  // namespace gloop
