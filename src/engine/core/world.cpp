/*
 * Drives one run of the game: the constructor claims the single current slot, start() builds a
 * scene, and tick() moves the subsystems on in a fixed order. Physics runs inside a tick at its
 * own rate, paid from a debt of time. A requested scene change waits until the tick's end, when
 * the frame's callbacks are over.
 */
#include "engine/core/world.h"

#include "engine/core/prop.h"
#include "engine/draw/camera.h"
#include "engine/draw/particles.h"
#include "engine/motion/clip.h"
#include "engine/physics/physics.h"
#include "engine/physics/pointer_router.h"
#include "engine/sound/audio_source.h"
#include "engine/widgets/widget.h"

namespace gloop {
namespace {

constexpr float kFrameTicks = 5;  // of 1/300 s
constexpr float kStepTicks = 6;
constexpr std::size_t kLinesKept = 1000;

}  // namespace

World::World(std::vector<SceneEntry> scenes, std::uint64_t seed)
    : random(seed), effects_random(~seed), scenes_(std::move(scenes)) {
  if (current_ != nullptr) throw std::logic_error("there is one World at a time");
  current_ = this;
}

World::~World() {
  // Goes before the states, since a component's on_disable(), such as Camera's, may still look up
  // its run_state.
  hierarchy.clear(true);
  scheduler.clear();
  while (!states_.empty()) {
    // Off the list before it dies at the end of the pass, so a destructor that looks up a state
    // finds the list whole.
    const auto newest = std::move(states_.back());
    states_.pop_back();
  }
  current_ = nullptr;
}

void World::start(int scene) { change_scene(scene); }

void World::tick() {
  ++frame;
  game_time += static_cast<double>(time_scale) / kFramesPerSecond;
  input.begin_frame();
  hierarchy.start_new_components();
  AudioSource::advance_all();

  run_physics();
  Widget::dispatch_touches();
  run_state<PointerRouter>().route();
  hierarchy.run_frame_callbacks();
  scheduler.advance();
  Tween::advance_all();
  ClipPlayer::advance_all();
  Particles::advance_all();

  hierarchy.start_new_components();
  hierarchy.carry_out_removals();
  if (requested_scene_) change_scene(*requested_scene_);
}

void World::run_physics() {
  // While time stands still no step will come, so the back key must not wait for one.
  if (time_scale == 0) input.note_physics_step();
  // At scale 1 the debt reads 5, 10, 9, 8, 7, 6 over six frames. Each but the first pays for one
  // step, and nothing is left after the sixth: 50 steps to 60 frames.
  for (physics_debt_ += kFrameTicks * time_scale; physics_debt_ >= kStepTicks;
       physics_debt_ -= kStepTicks) {
    hierarchy.run_step_callbacks();
    step_physics();
    input.note_physics_step();
  }
}

void World::request_scene(int index) {
  const bool known = index >= 0 && index < static_cast<int>(scenes_.size());
  if (known && scenes_[index].build != nullptr) requested_scene_ = index;
}

void World::change_scene(int index) {
  hierarchy.clear(false);
  scheduler.end_scene();
  input.note_scene_change();
  // Before the build, so that a request made by the new scene's own builder survives until the end
  // of the next tick.
  requested_scene_.reset();
  scene_index_ = index;
  ++scenes_loaded_;

  hierarchy.begin_building();
  spawn("Main Camera").at({0, 0, -10}).add<Camera>();
  if (const auto build = scenes_.at(index).build) guard(nullptr, build);
  hierarchy.finish_building();
  hierarchy.start_new_components();
}

void World::notify(const Object& object, const std::function<void(Component&)>& callback) {
  if (!object) return;
  for (Component* component : object.components()) {
    // Asked anew for each component, as an earlier callback may have stopped this one or doomed
    // the object.
    if (component->running() && !object.node().doomed) {
      guard(component, [&] { callback(*component); });
    }
  }
}

void World::report(const Component* component, const std::string& what) {
  std::string where = scene_index_ >= 0 ? scenes_[scene_index_].name : "start";
  if (component != nullptr) {
    where += ", " + component->class_name();
    if (component->object()) where += " on \"" + component->object().name() + '"';
  }
  const std::string text = where + ": " + what;
  write_log("step failed: " + text);
  // Keeps the first failures, whereas the log keeps the newest lines.
  if (failures_.size() < kLinesKept) failures_.push_back(text);
}

void World::write_log(std::string line) {
  if (log_.size() == kLinesKept) log_.pop_front();
  log_.push_back(std::move(line));
}

std::vector<std::string> World::take_log() {
  std::vector<std::string> lines(log_.begin(), log_.end());
  log_.clear();
  return lines;
}

std::vector<std::string> World::take_failures() { return std::exchange(failures_, {}); }

std::shared_ptr<void>& World::state_slot(const std::type_info& type) {
  for (auto& [kind, slot] : states_) {
    if (kind == &type) return *slot;
  }
  // The extra pointer holds each slot at a fixed address, so references handed out earlier survive
  // growth of the list. A new slot is empty.
  return *states_.emplace_back(&type, std::make_unique<std::shared_ptr<void>>()).second;
}

}  // namespace gloop
