#pragma once

// Answers that the child copies from a hint into a field.

#include <charconv>
#include <functional>
#include <optional>

#include "engine/engine.h"
#include "engine/widgets/input_field.h"

namespace gloop {

using Texts = std::vector<std::string>;

// Where the whole text first stands in the list, or -1.
int position_in(const Texts& list, std::string_view text);

// The number that the whole text spells, the same in every locale, if it fits the type.
template <class Number>
std::optional<Number> read_number(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, number);
  return error == std::errc{} && rest == end ? std::optional(number) : std::nullopt;
}

// Switches the hint's label and the picture of "HintBox" on or off.
void show_hint(const Object& label, bool shown);
// Adds "HintBox" and the keyboard to copy from it with, and returns its label "HintText". All of
// them are hidden.
Prop add_hint(Vec2 at);

inline constexpr int kScreenOrder = 30;  // what a screen shows counts up from here

// Makes `prop` an input field. A hesitating child is shown to tap it, and once it holds what
// `hint` says, to press `button`; `wanted` may narrow that down.
Prop add_field(
    const Prop& prop, float width, const Object& hint, const Prop& button,
    std::function<bool()> wanted = [] { return true; });

}  // namespace gloop
