#include "roleplay/keyboard.h"

#include "engine/widgets/button.h"
#include "kit/hints.h"
#include "kit/orders.h"
#include "roleplay/signs.h"

namespace gloop {
namespace {

constexpr Vec2 kPlace{-0.45f, -1.7f};  // below the scenes' screens, and clear of their next buttons
constexpr float kPitch = 0.66f;
constexpr int kBoardOrder = order::kPanel + 1;

struct Row {
  std::string_view keys;
  float left;  // of its first key from the middle, in keys
};
constexpr Row kRows[] = {
    {"1234567890\b", -5}, {"qwertyuiop", -4.5f}, {"asdfghjkl", -4.2f}, {"zxcvbnm ", -3.7f}};

}  // namespace

void Keyboard::on_create() {
  const Sprite picture = kSigns("keyboard");
  const Prop board = Prop(object()).spawn("Keys").at(kPlace).picture(picture, kBoardOrder);
  make_pressable(board, picture.bounds(), "");
  board.get<Button>().squashes = false;
  board_ = board.inactive();

  float y = 1.5f;
  for (const auto& [keys, left] : kRows) {
    float x = left;
    for (const char character : keys) add_key(character, Vec2{x++, y} * kPitch);
    --y;
  }
}

void Keyboard::add_key(char character, Vec2 at) {
  const std::string legend = character == '\b'  ? "erase"
                             : character == ' ' ? "space"
                                                : std::string(1, character);
  const Prop key = Prop(board_).spawn("Key " + legend).at(at);
  key.picture(kSigns("letter_key", "white"), kBoardOrder + 1);
  make_pressable(key, Rect::around({}, {kPitch, kPitch}), {character});
  if (legend.size() == 1) {
    key.spawn("legend").text(legend, {.size = 0.44f}, kBoardOrder + 3).at({0, 0.03f});
  } else {
    key.spawn("legend").picture(kSigns(legend), kBoardOrder + 3);
  }

  const auto due = [this, character] { return key_due() == character; };
  key.spawn("light")
      .picture(kSigns("letter_key", "yellow"), kBoardOrder + 2)
      .clip(pulse())
      .with<ShownWhile>(due);
  // The hand covers the letter, so it only shows how to begin.
  guide(key, Gesture::tap(), [this, due] { return due() && field().text().empty(); });
}

// Like any press outside the field, one on the keyboard takes its focus, so it gives that back.
void Keyboard::make_pressable(const Prop& prop, Rect area, const std::string& typed) {
  Button& button = prop.add<Button>();
  button.area = area;
  button.silent = true;
  button.pressed.add(this, [this, typed] {
    field().focus();
    field().type(typed);
  });
}

std::optional<char> Keyboard::key_due() const {
  if (!field_) return std::nullopt;
  const std::string& answer = hint_.label().text;
  const std::string& typed = field().text();
  if (typed == answer) return std::nullopt;
  return answer.starts_with(typed) ? answer[typed.size()] : '\b';
}

void Keyboard::on_frame() { board_.set_active(field_ && field().focused()); }

}  // namespace gloop
