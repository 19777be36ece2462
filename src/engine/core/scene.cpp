/*
 * Gives scene code free functions in place of direct access to the current World, which holds all
 * the state behind them.
 */
#include "engine/core/scene.h"

#include "engine/core/world.h"

namespace gloop {

void load_scene(int index) { World::current().request_scene(index); }

// An unknown name yields the index just past the end, such as 4 among four scenes, which is a
// request for no scene. load_next_scene() does the same from the last scene.
void load_scene(std::string_view name) {
  const std::vector<SceneEntry>& scenes = World::current().scenes();
  load_scene(static_cast<int>(std::ranges::find(scenes, name, &SceneEntry::name) - scenes.begin()));
}

void load_next_scene() { load_scene(scene_index() + 1); }
void reload_scene() { load_scene(scene_index()); }
const std::string& scene_name() { return World::current().scenes().at(scene_index()).name; }
int scene_index() { return World::current().scene_index(); }
void quit_game() { World::current().quit_requested = true; }

// A fixed step and not a measured time: a time scale of 0.5 gives 1/120 s, and 0 stops game time.
float frame_time() { return kRealFrameTime * time_scale(); }
double game_time() { return World::current().game_time; }
int frame_count() { return World::current().frame; }
float time_scale() { return World::current().time_scale; }
void set_time_scale(float scale) { World::current().time_scale = scale; }

// Returns a reference so that run_state() can fill an empty slot in place.
std::shared_ptr<void>& run_state_slot(const std::type_info& type) {
  return World::current().state_slot(type);
}

void log(std::string line) { World::current().write_log(std::move(line)); }
void log_info(const std::string& line) { log("info: " + line); }
void log_warning(const std::string& line) { log("warning: " + line); }
void log_error(const std::string& line) { log("error: " + line); }

}  // namespace gloop
