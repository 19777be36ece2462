#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/hierarchy.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"

namespace gloop {

// One run of the game. There is one World at a time, and the engine's free functions (find,
// load_scene, input, ...) act on it. Scene code has no need of this header.
//
// The parts of the engine that keep a list of their own components (tweens, clips, physics, ...)
// keep it in a run_state<>(), and tick() calls them in the frame's order.
class World {
 public:
  // The first scene is built by start(), so that services can be set up before.
  World(std::vector<SceneEntry> scenes, std::uint64_t seed);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& current() { return *current_; }

  void start(int scene = 0);
  // One frame of 1/60 s.
  void tick();

  // Runs `step` on behalf of `component`; a failure is logged and counted, and the run goes on.
  template <class Step>
  void guard(const Component* component, const Step& step) {
    try {
      step();
    } catch (const std::exception& failure) {
      report(component, failure.what());
    }
  }
  // Calls `callback` on each running component of the object, each under guard().
  void notify(const Object& object, const std::function<void(Component&)>& callback);
  void report(const Component* component, const std::string& what);

  void write_log(std::string line);
  std::vector<std::string> take_log();  // the newest lines since the last call
  std::vector<std::string> take_failures();

  const std::vector<SceneEntry>& scenes() const { return scenes_; }
  int scene_index() const { return scene_index_; }
  int scenes_loaded() const { return scenes_loaded_; }  // grows with every scene change
  void request_scene(int index);
  std::shared_ptr<void>& state_slot(const std::type_info& type);

  Hierarchy hierarchy;
  Scheduler scheduler;
  Input input;
  Random random;
  Random effects_random;  // for looks only, so that they never change the course of a game
  int frame = 0;
  double game_time = 0;
  float time_scale = 1;
  bool quit_requested = false;

 private:
  void run_physics();
  void change_scene(int index);

  static inline World* current_ = nullptr;

  std::vector<SceneEntry> scenes_;
  int scene_index_ = -1;
  int scenes_loaded_ = 0;
  std::optional<int> requested_scene_;
  float physics_debt_ = 0;  // in 1/300 s, in which a frame and a step are both whole
  std::vector<std::pair<const std::type_info*, std::unique_ptr<std::shared_ptr<void>>>> states_;
  std::deque<std::string> log_;
  std::vector<std::string> failures_;
};

}  // namespace gloop
