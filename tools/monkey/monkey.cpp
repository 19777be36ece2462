/*
 * Plays the game through the recorder with random fingers and keys. enter() sets up the state a
 * scene expects and loads it; after that each play_frame() may start gestures, moves every busy
 * finger one point along its queue, works the keys and runs one frame. Gestures are planned as
 * whole paths in advance, so later calls only consume them. All choices draw from one seeded
 * generator, so adding, removing or reordering a draw changes the rest of the play for a given
 * seed.
 */
#include "monkey/monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "drive/survey.h"
#include "edible/candy_colors.h"
#include "engine/engine.h"
#include "kit/slime_looks.h"
#include "play/deform/deform_selection.h"
#include "play/jelly/shapes.h"
#include "shared/recipe_colours.h"
#include "slime_recipes/popit/popit.h"

namespace gloop {
namespace {

// What the selection hub sets on the way into a recipe.
struct Recipe {
  // Null in a default Recipe, which so matches no entry of the table.
  const char* flag;
  int background = 0;
};
constexpr Recipe kRecipes[] = {{"GliCheck"},         {"CheckGli"},      {"CheckHalo", 1},
                               {"CheckUnicorn"},     {"HorseBool", 4},  {"MermaidSlime", 2},
                               {"ChoclateSlime", 3}, {"SquishyToy"},    {"CosmeticSLime"},
                               {"ToiletBool"},       {"FootballSlime"}, {"FloralSlime"},
                               {"MagnetMain", 7},    {"WaterMelon"},    {"PopSlime", 5},
                               {"FrozenCheck"},      {"BottlesCheck"}};

// What an earlier scene may have left behind: any value from 0 to below `count`.
struct Choice {
  const char* field;
  std::size_t count;
};

std::vector<Choice> carried_choices() {
  // The counts come from the tables themselves where there is one, so a longer table widens the
  // range without a change here.
  return {{"ColorVal", kSlimeColourCount},
          {"Eadblecolor", kCandyLooks.size()},
          {"JelloEye", popit_faces().size()},
          {"JelloSpriteInt", jelly_shapes().size()},
          {"DefornInt", kDeformLooks.size()},
          {"SuperSlimeInt", kSuperSlimeLooks.size()},
          {"HandActivityNumber", kHandSlimeLooks.size()},
          {"HandActivityBool", 2},
          {"SceneShuffle", 2},
          {"SoundVal", 2}};
}

// Blank text, a number too large for 64 bits, format characters, quotes, letters beyond ASCII,
// bytes that are not valid UTF-8 and a very long word.
constexpr const char* kOddTexts[] = {
    "a",        "Mia",       "7",
    "   ",      "-1",        "99999999999999999999",
    "{} %s%n",  "\\\"'",     "Zoë ß",
    "🦄🦄", "\xff\xc3(", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

constexpr float kMoodSeconds = 6;
constexpr int kExitFrames = 30;  // a scene that ends this soon after a press was ended by it

// Turns a rate into the chance for one frame: with frames of 1/60 s, 6 times a second becomes 0.1.
constexpr float per_frame(float times_a_second) { return times_a_second * kRealFrameTime; }

}  // namespace

// Fingers that are already down when the monkey takes over are continued, not pressed again: each
// path starts at the present position and `down` is set, so move_fingers() sends only moves and
// the lift. The inverted seed gives this generator another start than one seeded with `seed`
// itself.
Monkey::Monkey(Recorder& recorder, std::uint64_t seed) : recorder_(recorder), random_(~seed) {
  for (const Touch& touch : input().touches()) {
    if (touch.phase == TouchPhase::Ended) continue;
    Finger& finger = fingers_.at(touch.finger) = {{touch.position}, true};
    add_line(finger.path, somewhere_to_drop());
  }
}

void Monkey::enter(const std::string& scene) {
  for (const auto& [field, count] : carried_choices()) {
    recorder_.perform(
        fmt::format("set {} {}", field, random_.whole(0, static_cast<int>(count) - 1)));
  }
  // Several activities set no flag.
  const Recipe chosen = chance(0.2f) ? Recipe{} : pick(kRecipes);
  for (const Recipe& recipe : kRecipes) {
    // Each flag is written, as 0 or 1, so that none stays set from an earlier scene. The pointers
    // are compared, which works because `chosen` is a copy of a table entry.
    recorder_.perform(fmt::format("set {} {:d}", recipe.flag, recipe.flag == chosen.flag));
  }
  recorder_.perform(fmt::format("set Background {}", chosen.background));
  recorder_.perform("load " + scene);
}

void Monkey::play_frame() {
  // A calm spell lasts 6 seconds on average and a wild one 3.
  if (chance(per_frame((wild_ ? 2 : 1) / kMoodSeconds))) wild_ = !wild_;
  const bool idle = std::ranges::none_of(fingers_, &Finger::down);
  // When calm, a gesture begins only once all fingers are up; when wild, gestures overlap.
  if ((wild_ || idle) && chance(per_frame(wild_ ? 6 : 10))) begin_gesture();
  if (wild_ && chance(per_frame(0.2f))) rest_palm();
  move_fingers();
  use_keys();

  const int scene = scene_index();
  recorder_.frame();
  // A change of scene during this frame is put down to the last press if that was recent, and
  // begin() will then mostly avoid that object.
  if (scene_index() != scene && frame_count() - last_press_frame_ < kExitFrames) {
    exits_.insert(last_pressed_);
  }
}

Vec2 Monkey::anywhere() {
  return {random_.real(kView.left, kView.right), random_.real(kView.bottom, kView.top)};
}

Vec2 Monkey::something_to_touch() {
  const std::vector<Object> things = touchable_objects();
  // The list holds only objects that have a press point, and nothing has run since it was made, so
  // value() finds one.
  return things.empty() ? anywhere() : press_point(pick(things)).value();
}

Vec2 Monkey::somewhere_to_drop() {
  std::vector<Vec2> places;
  for (const Object& object : active_objects()) {
    if (object.has<Collider>() && kView.contains(view_centre(object))) {
      places.push_back(view_centre(object));
    }
  }
  return places.empty() || chance(0.2f) ? anywhere() : pick(places);
}

void Monkey::begin_gesture() {
  // The path starts with one point, because the steps below extend it from its back.
  Path path{chance(wild_ ? 0.5f : 0.9f) ? something_to_touch() : anywhere()};
  const float kind = random_.real(0, 1);
  if (kind < 0.35f) {  // a tap, which may begin and end within one frame
    path.resize(random_.whole(1, 8), path.back());
  } else if (kind < 0.45f) {  // a long press
    path.resize(random_.whole(20, 240), path.back());
  } else if (kind < 0.85f) {  // a drag, perhaps with a stir at its end
    add_line(path, somewhere_to_drop());
    path.resize(path.size() + random_.whole(0, 10), path.back());
    if (chance(0.3f)) add_circles(path);
  } else {  // a scribble
    for (int strokes = random_.whole(2, 10); strokes > 0; --strokes) add_line(path, anywhere());
  }
  begin(std::move(path));
}

void Monkey::add_line(Path& path, Vec2 to) {
  const Vec2 from = path.back();
  const float stride = random_.real(0.05f, wild_ ? 1.5f : 0.3f);
  // The line is cut into equal steps no longer than the stride: a distance of 1 with a stride of
  // 0.25 takes 4 frames. The last step lands on `to`, and a distance of 0 adds nothing.
  const float steps = std::ceil((to - from).length() / stride);
  for (float step = 1; step <= steps; ++step) path.push_back(blend(from, to, step / steps));
}

void Monkey::add_circles(Path& path) {
  const Vec2 centre = path.back();
  const float radius = random_.real(0.1f, 1.2f);
  for (int frame = 0, frames = random_.whole(30, 420); frame < frames; ++frame) {
    // At 9 degrees a frame a turn takes 40 frames, so the stir makes between three quarters of a
    // turn and ten and a half.
    path.push_back(centre + direction(static_cast<float>(frame) * 9) * radius);
  }
}

void Monkey::rest_palm() {
  const Vec2 centre = anywhere();
  const int frames = random_.whole(30, 300);
  for (int count = random_.whole(2, 5); count > 0; --count) {
    const Vec2 point = centre + direction(random_.real(0, 360)) * 0.5f;
    // Two to five fingers lie still for the same time within half a unit of one spot. Those for
    // which no finger is free are dropped by begin().
    begin(Path(frames, kView.clamp(point).xy()));
  }
}

void Monkey::begin(Path path) {
  // An empty path marks a free finger; move_fingers() clears `down` when it takes the last point.
  const auto free = std::ranges::find_if(fingers_, [](const Finger& f) { return f.path.empty(); });
  if (free == fingers_.end()) return;
  if (const Object pressed = object_pressed_at(path.front())) {
    // Known exits are still pressed 3 times in 100, so that the play does not leave at once but
    // can leave.
    if (exits_.contains(path_of(pressed)) && chance(0.97f)) return;
    last_pressed_ = path_of(pressed);
    last_press_frame_ = frame_count();
  }
  free->path = std::move(path);
}

void Monkey::move_fingers() {
  for (int id = 0; id < Playthrough::kFingers; ++id) {
    Finger& finger = fingers_[id];
    if (finger.path.empty()) continue;
    const Vec2 point = finger.path.front();
    finger.path.pop_front();
    // A path a, b, b gives down at a and move to b in the first frame, nothing in the second and
    // up in the third. A path of one point gives down and up in the same frame.
    if (!finger.down) recorder_.down(id, point);
    finger.down = !finger.path.empty();
    if (!finger.down) {
      recorder_.up(id);
    } else if (finger.path.front() != point) {
      recorder_.move(id, finger.path.front());
    }
  }
}

void Monkey::use_keys() {
  work(back_, 0.02f, 20);
  work(shake_, 0.2f, 240);
  // Typing is tried about 4 times a second while the game wants text, and now and then when it
  // does not.
  if (!chance(per_frame(input().wants_text ? 4 : 0.1f))) return;
  recorder_.perform(chance(0.3f) ? "erase" : fmt::format("type {}", pick(kOddTexts)));
}

void Monkey::work(Key& key, float presses_a_second, int longest) {
  // The release does not depend on the mood, so a key pressed in a wild spell is let go on time
  // even after it ends. A count of 1 holds the key for one frame.
  if (key.frames_left > 0) {
    if (--key.frames_left == 0) recorder_.perform(fmt::format("{} 0", key.name));
  } else if (wild_ && chance(per_frame(presses_a_second))) {
    key.frames_left = random_.whole(1, longest);
    recorder_.perform(fmt::format("{} 1", key.name));
  }
}

}  // namespace gloop
