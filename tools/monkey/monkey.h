#pragma once

#include <array>
#include <deque>
#include <set>
#include <string>

#include "drive/recording.h"

namespace gloop {

// A seeded random player. For some seconds it is calm and uses one finger on the things that can be
// touched, which gets it on in a scene; then it is wild with all ten, the keys and the sensor.
class Monkey {
 public:
  // Takes over the fingers that are down, and drops what they hold somewhere.
  Monkey(Recorder& recorder, std::uint64_t seed);

  // Gives its input and runs one frame.
  void play_frame();
  // Asks for the scene, with a recipe and earlier choices that it picks.
  void enter(const std::string& scene);

 private:
  using Path = std::deque<Vec2>;  // a point for each frame

  struct Finger {
    Path path;
    bool down = false;
  };
  struct Key {
    const char* name;
    int frames_left = 0;
  };

  bool chance(float probability) { return random_.real(0, 1) < probability; }
  template <class List>
  const auto& pick(const List& list) {
    return list[random_.whole(0, static_cast<int>(std::size(list)) - 1)];
  }
  Vec2 anywhere();
  Vec2 something_to_touch();
  Vec2 somewhere_to_drop();

  void begin_gesture();
  void add_line(Path& path, Vec2 to);
  void add_circles(Path& path);
  void rest_palm();
  void begin(Path path);
  void move_fingers();
  void use_keys();
  void work(Key& key, float presses_a_second, int longest);

  Recorder& recorder_;
  Random random_;
  std::array<Finger, Playthrough::kFingers> fingers_;
  Key back_{"back"};
  Key shake_{"shake"};
  bool wild_ = false;
  // It learns which things end the scene and mostly leaves them alone, or it would never get far.
  std::set<std::string> exits_;
  std::string last_pressed_;
  int last_press_frame_ = 0;
};

}  // namespace gloop
