#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "drive/recording.h"
#include "engine/engine.h"
#include "routes/support/edges.h"
#include "routes/support/home_buttons.h"
#include "routes/support/landing.h"
#include "routes/support/list_rest.h"
#include "routes/support/target.h"
#include "routes/support/touch_sizes.h"
#include "routes/support/wrist_strip.h"

namespace gloop {

// A clumsy child rests a thumb on the screen, taps twice, and drops things before they arrive.
enum class Manner { Careful, Clumsy };

// A short cut to a scene, for trying it alone.
struct Trial {
  std::string scene = {};                  // none: stay on the main menu
  std::map<std::string, int> fields = {};  // of GameManager
  std::map<std::string, int> prefs = {};
};

// Plays the game as a child does: with fingers, keys and patience, and only with what is in view,
// drawn and touchable. A step failure in the game, or waiting in vain, fails the test and ends it
// at once. All input is recorded as drive commands. Points are in view units, times in seconds.
//
//   ROUTE(Pancakes) {
//     choose_activity(child, 7);
//     ...
//     child.drag("Jug", "Bowl");
//     child.stir("Spoon", "Bowl", 0.6f, [&] { return child.can_touch("Next"); });
//     EXPECT_EQ(child.read("Score"), "1");
//   }
class Child {
 public:
  using Condition = std::function<bool()>;

  // Starts on the main menu, and records to build/routes/NAME.txt.
  explicit Child(const std::string& route, std::uint64_t seed = 1, Manner manner = Manner::Careful);
  // Starts in the trial's scene, and records to build/trials/NAME.txt.
  Child(const std::string& name, const Trial& trial, std::uint64_t seed = 1,
        Manner manner = Manner::Careful);
  // The same, named after the running test: Child child(Trial{"PopMould"});
  explicit Child(const Trial& trial, std::uint64_t seed = 1);
  ~Child();

  float patience = 30;  // how long it waits for anything, or keeps a gesture up
  float pace = 5;       // how fast its finger travels, in units a second

  // --- Gestures. Each first waits until its thing can be touched and has come to rest (or has
  // kept moving for seconds on end), and presses where a press really reaches it. ---

  void tap(const Thing& thing);
  // For where a second tap means something (a toggle, a key): single even when clumsy.
  void tap_once(const Thing& thing);
  // Without waiting for rest, for what flies or falls.
  void snatch(const Thing& thing);
  // At once, whatever is there.
  void tap_at(const Spot& spot);
  void hold(const Thing& thing, float time);
  void hold(const Thing& thing, const Condition& until);
  // Brings the finger to the middle of `to`.
  void drag(const Thing& thing, const Spot& to);
  // Brings the thing's pivot to the pivot of `to`, wherever the finger has to go for that.
  void place(const Thing& thing, const Spot& to);
  // Moves the thing round and round.
  void stir(const Thing& thing, const Spot& centre, float radius, const Condition& until);
  // Goes to and fro all over the area, with a bare finger or with a tool.
  void scribble(Rect area, const Condition& until);
  void scribble(const Thing& tool, Rect area, const Condition& until);
  void swipe(const Spot& from, const Spot& to, float time = 0.3f);
  // Drags the scroll view that holds the thing until the thing is well in view.
  void scroll_to(const Thing& thing);

  // --- The parts of a gesture, for making others: grab("Knife"); move_to("Melon"); release(); ---

  Object grab(const Thing& thing);
  void press(const Spot& spot);
  void move_to(const Spot& spot);
  void circle(const Spot& centre, float radius, const Condition& until);
  void rub(Rect area, const Condition& until);
  void release();

  // --- Single fingers, 0 to 8; the gestures use 0. No time passes: the next frame sees them. ---

  void down(int finger, Vec2 point);
  void move(int finger, Vec2 point);
  void up(int finger);

  // --- Keys and the motion sensor ---

  void type(const std::string& text);
  void erase(int characters = 1);
  void back();
  void shake(float time);
  void shake(const Condition& until);

  // --- Waiting ---

  void wait(float time);
  void wait_frames(int count);
  // `what` completes "waited in vain until ...".
  void wait_until(const std::string& what, const Condition& condition);
  void wait_for_scene(const std::string& name);
  Object wait_for(const Thing& thing);  // until it can be touched
  Object wait_to_see(const Thing& thing);

  // --- Looking. No time passes. ---

  bool sees(const Thing& thing) const;
  bool can_touch(const Thing& thing) const;
  // The text that shows on the thing or on the first label below it.
  std::string read(const Thing& thing);
  // Writes the picture of this moment beside the recording, as NAME.LABEL.png, and gives its path.
  std::filesystem::path photograph(const std::string& label);

  // --- Manner ---

  bool clumsy() const { return manner_ == Manner::Clumsy; }
  // Judges, from now on, where the things that come to rest lie: end buttons in clear space, and
  // nothing that can be touched cut by an edge. Routes and trials do; a test that sets up odd
  // moments of its own need not.
  void judge_layout() { judges_layout_ = true; }

  // Takes the steps without clumsiness, for where a slip rightly changes the outcome.
  void carefully(const std::function<void()>& steps);
  // For tests that leave things where a wrist rests on purpose, and pick them up there.
  void press_anywhere() { wrist_strip_.watching = false; }

  // Fails the test with an account of the moment, and ends it.
  [[noreturn]] void give_up(const std::string& why);
  // For tests of what a step failure does: runs the steps, and gives the failures that they cause.
  std::vector<std::string> failures_during(const std::function<void()>& steps);

 private:
  Child(Manner manner, std::filesystem::path recording, std::uint64_t seed);

  static int frames_in(float time);
  void note(std::string step);
  void frame();
  // Runs `step` and a frame, over and over, until the condition holds; false if patience ran out.
  bool persist(const Condition& until, const std::function<void()>& step = {});
  Object await_rest(const Thing& thing);
  Vec2 await_spot(const Spot& spot);
  Object take_hold(const Thing& thing);
  void touch(Vec2 point);
  bool step_towards(Vec2 goal);
  void travel(const Spot& spot);
  void click(Vec2 point);
  void rest_thumb();
  void fumble(const Thing& thing, const Spot& goal);
  Vec2 hand();

  Recorder recorder_;
  TouchSizeWatch touch_sizes_;
  WristWatch wrist_;
  WristStripWatch wrist_strip_;
  HomeButtonWatch home_buttons_;
  ListRestWatch lists_;
  LandingWatch landing_;
  EdgeWatch edges_;
  bool judges_layout_ = false;
  std::filesystem::path recording_;
  Manner manner_;
  std::array<std::optional<Vec2>, Playthrough::kFingers> fingers_;
  int thumb_scene_ = 0;  // World::scenes_loaded() when the thumb came down
  std::deque<std::string> last_steps_;
  std::vector<std::string>* expected_failures_ = nullptr;
};

}  // namespace gloop

// ROUTE(Name) { ... } plays its body from the main menu with a `child`, in two tests: Route.Name,
// and ClumsyRoute.Name, which is recorded in build/routes/clumsy/.
#define ROUTE(name) SEEDED_ROUTE(name, 1)
#define SEEDED_ROUTE(name, seed) GLOOP_PLAYED_TWICE(Route, name, seed)

// TRIAL(Name, "Scene", {{"Field", 1}}, {{"pref", 2}}) { ... } is the same for one scene alone, in
// the tests Trial.Name and ClumsyTrial.Name. The fields and the preferences may be left out.
#define TRIAL(name, ...) GLOOP_PLAYED_TWICE(Trial, name, ::gloop::Trial{__VA_ARGS__}, 1)

#define GLOOP_PLAYED_TWICE(suite, name, ...)                            \
  static void play_##suite##_##name(::gloop::Child& child);             \
  TEST(suite, name) {                                                   \
    ::gloop::Child child(#name, __VA_ARGS__, ::gloop::Manner::Careful); \
    child.judge_layout();                                               \
    play_##suite##_##name(child);                                       \
  }                                                                     \
  TEST(Clumsy##suite, name) {                                           \
    ::gloop::Child child(#name, __VA_ARGS__, ::gloop::Manner::Clumsy);  \
    child.judge_layout();                                               \
    play_##suite##_##name(child);                                       \
  }                                                                     \
  static void play_##suite##_##name(::gloop::Child& child)
