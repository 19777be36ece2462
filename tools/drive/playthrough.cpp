/*
 * Plays the game from lines of text. perform() splits a line with Words and acts on its first
 * word, changing the input, the preferences, a game field or the world; time moves on through
 * `frames`, which ticks the world and calls after_frame. Input given between two `frames` commands
 * therefore waits for the next tick. `seed` replaces the World, so references to the old one must
 * not be kept.
 */
#include "drive/playthrough.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>

#include "app/scene_list.h"
#include "engine/engine.h"
#include "platform/snapshot.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

// Takes a command apart from left to right.
class Words {
 public:
  // Lets recordings with Windows line ends work too.
  explicit Words(std::string_view line) : rest_(line) {
    if (rest_.ends_with('\r')) rest_.remove_suffix(1);
  }

  std::string_view word() {
    // On a blank rest the search gives npos, and the smaller number then removes just what is
    // there.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
    if (rest_.empty()) throw BadCommand("too few words");
    const std::string_view first = rest_.substr(0, rest_.find(' '));
    // Leaves the space after the word in place, which text() counts on.
    rest_.remove_prefix(first.size());
    return first;
  }

  template <class T>
  T number(T low = std::numeric_limits<T>::lowest(), T high = std::numeric_limits<T>::max()) {
    const std::string_view text = word();
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole word must be a number, so "12x" is refused. The range is tested in this negated
    // form so that NaN, which fails both comparisons, is refused as well.
    if (error != std::errc() || end != text.end() || !(low <= value && value <= high)) {
      throw BadCommand(fmt::format("\"{}\" is not a number from {} to {}", text, low, high));
    }
    return value;
  }

  // Like number(), for the one that ends the command.
  template <class T, class... Bounds>
  T last(Bounds... bounds) {
    const T value = number<T>(bounds...);
    // Checked before the value is returned, so a command with surplus words throws before its
    // value is used.
    end();
    return value;
  }

  // All that follows the next space.
  std::string text() {
    // The rest begins with the space that ended the last word. Just that one is dropped: "type  a"
    // with two spaces types " a".
    if (rest_.size() < 2) throw BadCommand("too few words");
    return std::string(rest_.substr(1));
  }

  void end() {
    if (rest_.find_first_not_of(' ') != std::string_view::npos) throw BadCommand("too many words");
  }

 private:
  std::string_view rest_;
};

// Chosen over the template for bool, which from_chars does not read; any number but 0 means true.
void read_into(bool& field, Words& words) { field = words.last<int>() != 0; }
void read_into(std::string& field, Words& words) { field = words.text(); }
template <class Number>
void read_into(Number& field, Words& words) {
  field = words.last<Number>();
}

void set_game_field(Words& words) {
  const std::string_view name = words.word();
  const auto field = std::ranges::find(game_fields(), name, &GameField::name);
  if (field == game_fields().end()) {
    throw BadCommand(fmt::format("GameManager has no field \"{}\"", name));
  }
  std::visit([&](auto member) { read_into(game().*member, words); }, field->member);
}

}  // namespace

std::filesystem::path build_folder() { return GLOOP_BUILD_DIR; }

void open_baked_assets() {
  const std::string assets = build_folder() / "assets";
  // A folder that is already open is left alone, so making another Playthrough does not open it
  // again.
  if (catalog::folder() != assets) catalog::open(assets);
}

Playthrough::Playthrough(std::uint64_t seed) {
  open_baked_assets();
  start_over(seed);
}

// Defined here because the header only declares Snapshot, and its unique_ptr needs the whole type
// to delete it.
Playthrough::~Playthrough() = default;

void Playthrough::start_over(std::uint64_t seed) {
  // The old world goes first; the assignment below alone would build the new one while the old
  // still lived.
  world_.reset();
  catalog::take_named_sprites();  // the last run's pictures are not to be loaded for this one
  world_ = std::make_unique<World>(scene_list(), seed);
  world_->start();
}

void Playthrough::run_frames(int count) {
  for (int i = 0; i < count; ++i) {
    world_->tick();
    if (after_frame) after_frame();
  }
}

Snapshot& Playthrough::screen() {
  // Kept apart from the world, so the renderer survives a `seed`.
  if (!screen_) screen_ = std::make_unique<Snapshot>();
  return *screen_;
}

Snapshot& Playthrough::draw_still() {
  catalog::take_named_sprites();
  screen().draw();
  return screen();
}

void Playthrough::perform(std::string_view command) {
  constexpr float kFarthest = 1000;  // a finger may slide out of the view, but not out of reason
  Words words(command);
  const std::string_view verb = words.word();
  if (verb == "frames") {
    run_frames(words.last<int>(0));
  } else if (verb == "down" || verb == "move") {
    const int finger = words.number(0, kFingers - 1);
    // Braces evaluate their values from left to right, so x is read before y. Arguments of a plain
    // function call would have no such order.
    const Vec2 point{words.number(-kFarthest, kFarthest), words.last<float>(-kFarthest, kFarthest)};
    verb == "down" ? input().finger_down(finger, point) : input().finger_move(finger, point);
  } else if (verb == "up") {
    input().finger_up(words.last<int>(0, kFingers - 1));
  } else if (verb == "back") {
    input().set_back(words.last<int>(0, 1) == 1);
  } else if (verb == "shake") {
    input().set_shaking(words.last<int>(0, 1) == 1);
  } else if (verb == "type") {
    input().type(words.text());
  } else if (verb == "erase") {
    // Before the erasing, so that a command with surplus words changes nothing.
    words.end();
    input().erase();
  } else if (verb == "seed") {
    start_over(words.last<std::uint64_t>());
  } else if (verb == "load") {
    load_scene(words.text());
  } else if (verb == "set") {
    set_game_field(words);
  } else if (verb == "pref") {
    // A copy of the key, made before the number is read from the rest of the line.
    const std::string key(words.word());
    preferences().set(key, words.last<int>());
  } else if (verb == "shot") {
    const std::string file = words.text();
    draw_still().save_png(file);
  } else {
    throw BadCommand(fmt::format("unknown command \"{}\"", verb));
  }
}

// Goes on in the current world unless the recording itself has a `seed`. The first bad line, even
// an empty one, throws and ends the replay there.
void Playthrough::replay(const std::filesystem::path& recording) {
  std::ifstream file(recording);
  if (!file) throw std::runtime_error("cannot read " + recording.string());
  for (std::string line; std::getline(file, line);) perform(line);
}

}  // namespace gloop
