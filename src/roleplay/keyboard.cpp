#include "roleplay/keyboard.h"

#include "engine/widgets/button.h"
#include "kit/hints.h"
#include "kit/orders.h"
#include "roleplay/signs.h"

namespace gloop {
namespace {

// Docked low, so that what the child copies from and whom they serve stay in view above it.
constexpr Vec2 kDocked{0, -2.08f};
constexpr float kHidden = -4.4f;  // the y it rises from, below the view
constexpr float kRiseTime = 0.2f;
constexpr float kPitch = 0.6f;  // the width of a key, and the rows' distance
constexpr int kBoardOrder = order::kPanel + 1;

// The middle of the board, in keys from the left edge of the letters.
constexpr float kMiddle = 7.25f;

struct Row {
  std::string_view letters;
  float left;  // of its first letter, in keys from the left edge
  std::string_view digits;
};
// Beside the letters, the digits in a block of their own; the space bar and the backspace are
// two keys wide.
constexpr Row kRows[] = {
    {"qwertyuiop", 0, "1234"}, {"asdfghjkl", 0.5f, "5678"}, {"zxcvbnm ", 1, "90\b"}};
constexpr float kDigitsLeft = 10.5f;

float width_of(char character) { return character == ' ' || character == '\b' ? 2 : 1; }

}  // namespace

void Keyboard::on_create() {
  const Sprite picture = kSigns("keyboard");
  const Prop board = Prop(object()).spawn("Keys").at(kDocked).picture(picture, kBoardOrder);
  make_pressable(board, picture.bounds(), "");
  board.get<Button>().squashes = false;
  board_ = board.inactive();

  float y = 1;
  for (const auto& [letters, left, digits] : kRows) {
    for (const auto& [keys, from] : {std::pair{letters, left}, std::pair{digits, kDigitsLeft}}) {
      float x = from;
      for (const char character : keys) {
        const float width = width_of(character);
        add_key(character, Vec2{x + width / 2 - kMiddle, y} * kPitch, width);
        x += width;
      }
    }
    --y;
  }
}

void Keyboard::add_key(char character, Vec2 at, float width) {
  const std::string legend = character == '\b'  ? "erase"
                             : character == ' ' ? "space"
                                                : std::string(1, character);
  const std::string cap = width > 1 ? "wide_key" : "letter_key";
  const Prop key = Prop(board_).spawn("Key " + legend).at(at);
  key.picture(kSigns(cap, "white"), kBoardOrder + 1);
  make_pressable(key, Rect::around({}, {kPitch * width, kPitch}), {character});
  if (legend.size() == 1) {
    key.spawn("legend").text(legend, {.size = 0.4f}, kBoardOrder + 3).at({0, 0.03f});
  } else {
    key.spawn("legend").picture(kSigns(legend), kBoardOrder + 3);
  }

  const auto due = [this, character] { return key_due() == character; };
  key.spawn("light")
      .picture(kSigns(cap, "yellow"), kBoardOrder + 2)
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

void Keyboard::on_frame() {
  const bool wanted = field_ && field().focused();
  if (wanted == board_.active()) return;
  board_.set_active(wanted);
  if (!wanted) return;
  // It rises into its dock each time it comes out.
  board_.set_local_position({kDocked.x, kHidden, 0});
  board_.move_local_y(kDocked.y, kRiseTime);
}

}  // namespace gloop
