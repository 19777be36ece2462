// The child's life, patience and eyes. Its hands are in child_gestures.cpp.

#include "routes/support/child.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "drive/survey.h"
#include "routes/support/sight.h"

namespace gloop {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kStepsRemembered = 6;
constexpr char kFailureLabel[] = "failure";

// The careful and the clumsy test of a route share its name, so the clumsy one gets a folder of
// its own and neither overwrites the other's recording.
fs::path recording_path(const char* kind, const std::string& name, Manner manner) {
  const fs::path folder = build_folder() / kind;
  return (manner == Manner::Clumsy ? folder / "clumsy" : folder) / (name + ".txt");
}

// Replaces the .txt, so Pancakes.txt with the label "failure" becomes Pancakes.failure.png. The
// path is taken by value because replace_extension changes it in place.
fs::path picture_path(fs::path recording, const std::string& label) {
  return recording.replace_extension(label + ".png");
}

// Parameterized tests have slashes in their names, which would otherwise turn into folders. It
// needs a running test, since current_test_info() is null outside one.
std::string running_test_name() {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
  std::ranges::replace(name, '/', '-');
  return name;
}

// Searches depth first: the object's own label wins, then the first one found below its active
// children. A label that has text but is not drawn is passed over, and the search goes on beneath
// it. Null means that no label shows.
const Label* shown_label(const Object& object) {
  if (object.has<Label>()) {
    // An empty label draws nothing, yet a child can tell that it is empty.
    const Label& label = object.label();
    if (label.text.empty() || drawn_area(object)) return &label;
  }
  for (const Object& child : object.children()) {
    if (const Label* label = child.active() ? shown_label(child) : nullptr) return label;
  }
  return nullptr;
}

}  // namespace

Child::Child(Manner manner, fs::path recording, std::uint64_t seed)
    : recorder_(seed), recording_(std::move(recording)), manner_(manner) {
  // Clears the failure picture of an earlier run, so that one found beside the recording belongs
  // to this run.
  fs::remove(picture_path(recording_, kFailureLabel));
}

Child::Child(const std::string& route, std::uint64_t seed, Manner manner)
    : Child(manner, recording_path("routes", route, manner), seed) {
  frame();
}

Child::Child(const std::string& name, const Trial& trial, std::uint64_t seed, Manner manner)
    : Child(manner, recording_path("trials", name, manner), seed) {
  frame();  // the menu sets up what lasts from scene to scene
  // Fields and preferences go in before the scene is loaded, so that its components already find
  // them when they start.
  for (const auto& [key, value] : trial.fields) {
    recorder_.perform(fmt::format("set {} {}", key, value));
  }
  for (const auto& [key, value] : trial.prefs) {
    recorder_.perform(fmt::format("pref {} {}", key, value));
  }
  if (trial.scene.empty()) return;
  recorder_.perform("load " + trial.scene);
  frame();
  if (scene_name() != trial.scene) give_up("there is no scene " + trial.scene + " to load");
  frame();
}

Child::Child(const Trial& trial, std::uint64_t seed) : Child(running_test_name(), trial, seed) {}

// The public constructors delegate to the private one, so the object counts as built once that
// returns. Even a give_up in their own bodies therefore runs this destructor, and the recording is
// still saved. The save must not let an exception out, because one that leaves a destructor ends
// the whole program.
Child::~Child() {
  EXPECT_NO_THROW(recorder_.save(recording_));
  // A test that calls into the game itself may cause one after the last frame.
  for (const std::string& failure : World::current().take_failures()) {
    ADD_FAILURE() << "step failure: " << failure;
  }
}

void Child::note(std::string step) {
  last_steps_.push_back(fmt::format("    frame {}: {}\n", frame_count(), step));
  if (last_steps_.size() > kStepsRemembered) last_steps_.pop_front();
}

// Every wait and gesture lets time pass through here, so the watches get to look after each frame.
// The game moves first, then the watches check the new state, and step failures are dealt with
// last. Layout judging is off until judge_layout() is called, which spares the frames run by the
// constructors.
void Child::frame() {
  recorder_.frame();
  touch_sizes_.after_frame();
  wrist_.after_frame();
  home_buttons_.after_frame();
  lists_.after_frame();
  if (judges_layout_) {
    landing_.after_frame();
    edges_.after_frame();
  }
  const std::vector<std::string> failures = World::current().take_failures();
  if (expected_failures_ != nullptr) {
    expected_failures_->insert(expected_failures_->end(), failures.begin(), failures.end());
  } else if (!failures.empty()) {
    give_up(fmt::format("step failure: {}", fmt::join(failures, "\n  and: ")));
  }
}

// While the pointer is set, frame() collects step failures here instead of giving up. It is
// cleared before returning, as it points to a local vector.
std::vector<std::string> Child::failures_during(const std::function<void()>& steps) {
  std::vector<std::string> failures;
  expected_failures_ = &failures;
  steps();
  expected_failures_ = nullptr;
  return failures;
}

void Child::give_up(const std::string& why) {
  std::string picture;
  // Taking the picture can fail too. The error then stands in the account in place of the path, so
  // the real reason for giving up is still told.
  try {
    picture = photograph(kFailureLabel);
  } catch (const std::exception& error) {
    picture = fmt::format("none ({})", error.what());
  }
  const std::string account = fmt::format(
      "{}\n  in scene {} at frame {}{}\n  last steps:\n{}  touchable now:\n{}"
      "  picture: {}\n  recording: {}",
      why, scene_name(), frame_count(), clumsy() ? ", being clumsy" : "",
      fmt::join(last_steps_, ""), list_touchables(), picture, recording_.string());
  ADD_FAILURE() << account;
  // GoogleTest takes this exception as the end of a test that has already told its failure.
  throw testing::AssertionException(
      testing::TestPartResult(testing::TestPartResult::kFatalFailure, "", 0, account.c_str()));
}

fs::path Child::photograph(const std::string& label) {
  const fs::path file = picture_path(recording_, label);
  fs::create_directories(file.parent_path());
  recorder_.playthrough().perform("shot " + file.string());
  return file;
}

// The condition is tested before the first step, so one that already holds costs no frame, and
// once more after the last frame. Each step runs just before its frame, which therefore sees the
// input that the step made. Patience is read once, at the start.
bool Child::persist(const Condition& until, const std::function<void()>& step) {
  for (int frames_left = frames_in(patience); !until(); --frames_left) {
    if (frames_left == 0) return false;
    if (step) step();
    frame();
  }
  return true;
}

// Rounds to the nearest frame, because cutting off could lose one to float error.
int Child::frames_in(float time) { return static_cast<int>(std::lround(time * kFramesPerSecond)); }

void Child::wait(float time) { wait_frames(frames_in(time)); }

void Child::wait_frames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

void Child::wait_until(const std::string& what, const Condition& condition) {
  if (!persist(condition)) give_up(fmt::format("waited {} s in vain until {}", patience, what));
}

void Child::wait_for_scene(const std::string& name) {
  wait_until("the scene is " + name, [&] { return scene_name() == name; });
  frame();  // lets its components start
}

Object Child::wait_for(const Thing& thing) {
  Object found;
  // The condition also stores what it finds, so the object returned is the one from the check that
  // succeeded, with no frame in between.
  if (!persist([&] { return static_cast<bool>(found = first_touchable(thing)); })) {
    give_up(fmt::format("waited {} s in vain to touch {}: {}", patience, thing.name(),
                        why_untouchable(thing)));
  }
  return found;
}

Object Child::wait_to_see(const Thing& thing) {
  wait_until(thing.name() + " shows", [&] { return sees(thing); });
  return first_seen(thing);
}

bool Child::sees(const Thing& thing) const { return static_cast<bool>(first_seen(thing)); }

bool Child::can_touch(const Thing& thing) const {
  return static_cast<bool>(first_touchable(thing));
}

std::string Child::read(const Thing& thing) {
  for (const Object& object : thing.matches()) {
    if (const Label* label = shown_label(object)) return label->text;
  }
  give_up("no text shows on " + thing.name());
}

void Child::type(const std::string& text) {
  note("type " + text);
  recorder_.perform("type " + text);
  wait_frames(2);
}

void Child::erase(int characters) {
  for (int i = 0; i < characters; ++i) recorder_.perform("erase");
  wait_frames(2);
}

void Child::back() {
  note("back key");
  wrist_.back_pressed();
  recorder_.perform("back 1");
  wait_frames(3);
  recorder_.perform("back 0");
  frame();
}

void Child::shake(float time) {
  const int end = frame_count() + frames_in(time);
  // The time is turned into a condition, so it is bound by patience as well: shaking for longer
  // than that gives up.
  shake([end] { return frame_count() >= end; });
}

void Child::shake(const Condition& until) {
  note("shake");
  recorder_.perform("shake 1");
  wait_until("shaking has its effect", until);
  recorder_.perform("shake 0");
  frame();
}

}  // namespace gloop
