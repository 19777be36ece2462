/*
 * Sets up an exercise in which a hinted text is typed into a field and confirmed with a button.
 * add_hint spawns the box, its label and a keyboard; add_field takes that label, so the hint comes
 * first. A tap looks the keyboard up at that moment and has it serve the field, while two guides
 * compare field and label to pick the next gesture.
 */
#include "roleplay/typing.h"

#include "engine/widgets/plate.h"
#include "kit/hints.h"
#include "roleplay/keyboard.h"
#include "roleplay/signs.h"

namespace gloop {

int position_in(const Texts& list, std::string_view text) {
  const auto entry = std::ranges::find(list, text);
  return entry == list.end() ? -1 : static_cast<int>(entry - list.begin());
}

void show_hint(const Object& label, bool shown) {
  label.label().set_enabled(shown);
  find("HintBox").sprite().set_enabled(shown);
}

Prop add_hint(Vec2 at) {
  const Prop box = spawn("HintBox").at(at).picture(kSigns("hint"), kScreenOrder + 6).hidden();
  const TextStyle style{.size = 0.46f, .color = rgb(0xd6551a), .max_width = 1.55f};
  const Prop label = box.spawn("HintText").at({0.22f, 0.02f}).text("", style, kScreenOrder + 7);
  spawn("Keyboard").with<Keyboard>(label);
  return label.hidden();
}

Prop add_field(const Prop& prop, float width, const Object& hint, const Prop& button,
               std::function<bool()> wanted) {
  constexpr float kHeight = 0.48f;
  constexpr float kRim = 0.07f;
  prop.with<Plate>(Rect::around({}, {width, kHeight}), kWhite, kScreenOrder + 4, 0.16f);
  prop.with<Plate>(Rect::around({}, {width + kRim, kHeight + kRim}), rgb(0x45c2ff),
                   kScreenOrder + 3, 0.19f);
  InputField& field =
      prop.add<InputField>(Rect::around({}, {width, kSmallestTouch}), TextStyle{.size = 0.42f});
  field.placeholder = "...";
  field.max_length = 12;
  field.tapped.add([prop] {
    chime("pop");
    find_component<Keyboard>().serve(prop);
  });
  field.changed.add([] { chime("tick"); });

  // The whole text must match: with the hint "cat", a field holding "ca" keeps the guide off the
  // button.
  const auto copied = [&field, hint] { return field.text() == hint.label().text; };
  guide(button, Gesture::tap(), [=] { return wanted() && hint.label().enabled() && copied(); });
  // An empty field counts as unfinished even under an empty hint, for which copied() is true.
  return guide(prop, Gesture::tap(), [=, &field] {
    return wanted() && !field.focused() && (field.text().empty() || !copied());
  });
}

}  // namespace gloop
