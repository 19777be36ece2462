#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace gloop {

struct SceneEntry {
  std::string name;
  void (*build)() = nullptr;  // spawns the scene's objects; without one the entry loads nothing
};

// The change happens at the end of the frame. The last request wins; an unknown scene loads
// nothing.
void load_scene(int index);
void load_scene(std::string_view name);
void load_next_scene();
void reload_scene();
const std::string& scene_name();
int scene_index();
void quit_game();

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kRealFrameTime = 1.0f / kFramesPerSecond;
inline constexpr float kPhysicsStep = 0.02f;

// Seconds of game time: in this frame, and since the run began.
float frame_time();
double game_time();
// Frames since the run began; real time is this count.
int frame_count();
float time_scale();
void set_time_scale(float scale);

std::shared_ptr<void>& run_state_slot(const std::type_info& type);

// The run's one T, made on first use. State that outlives a scene lives here and never in a static
// variable, so that a new run starts clean.
template <class T>
T& run_state() {
  std::shared_ptr<void>& slot = run_state_slot(typeid(T));
  if (!slot) slot = std::make_shared<T>();
  return *static_cast<T*>(slot.get());
}

}  // namespace gloop
