/*
 * Edits one line of UTF-8 text and draws it with a blinking caret. Typed keys and set_text() both
 * pass through edit(), which filters them, stores the result and reports a change. Focus is
 * exclusive: focus() takes it from the other active fields and asks the input for text, which
 * on_frame() then collects. The label and caret are children built in on_create(), and show()
 * brings them up to date.
 */
#include "engine/widgets/input_field.h"

#include "engine/core/prop.h"
#include "engine/core/scene.h"
#include "engine/widgets/plate.h"

namespace gloop {
namespace {

constexpr float kMargin = 0.15f;  // between the text and the sides
constexpr float kCaretWidth = 0.035f;
constexpr float kPlaceholderAlpha = 0.4f;
constexpr int kBlinkFrames = 30;

bool continues_character(char byte) { return (byte & 0xc0) == 0x80; }

// The length in bytes of the printable character that `bytes` begins with, or 0 if there is none.
std::size_t printable_length(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return lead >= ' ' && lead != 0x7f ? 1 : 0;
  const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
  // Refuses a stray continuation byte, a lead byte beyond the Unicode range, and a character cut
  // off at the end.
  if (lead < 0xc0 || lead > 0xf4 || bytes.size() < length) return 0;
  // The mask keeps the payload bits of the lead byte. For "é", 0xc3 0xa9, the length is 2 and 0xc3
  // & 0x1f = 3; then 3 << 6 | 0x29 = 0xe9, which is at least 0xa0, so the result is 2.
  char32_t code = lead & (0x7f >> length);
  for (const char byte : bytes.substr(1, length - 1)) {
    if (!continues_character(byte)) return 0;
    code = code << 6 | (byte & 0x3f);
  }
  // Below these lie control codes and overlong forms.
  constexpr char32_t kLowest[] = {0, 0, 0xa0, 0x800, 0x10000};
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  return code >= kLowest[length] && code <= 0x10ffff && !surrogate ? length : 0;
}

// Removes the continuation bytes and then their lead byte, so a backspace never leaves half a
// character.
void erase_last_character(std::string& text) {
  while (!text.empty() && continues_character(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

int count_characters(const std::string& text) {
  // Each character has exactly one byte that is not a continuation: "né" has 3 bytes, one of them
  // a continuation, and counts as 2.
  return static_cast<int>(text.size() - std::ranges::count_if(text, continues_character));
}

}  // namespace

void InputField::set_text(std::string_view text) { edit({}, text); }

void InputField::type(std::string_view keys) { edit(text_, keys); }

// Works on a copy and handles the keys in order, so a backspace also removes what was typed just
// before it: "12" with the keys "3\b4" becomes "123", "12", then "124". Keys that do not suit or
// exceed `max_length` are skipped, and later ones are still tried.
void InputField::edit(std::string text, std::string_view keys) {
  while (!keys.empty()) {
    const std::size_t length = printable_length(keys);
    const bool suits = content == Content::AnyText || (keys[0] >= '0' && keys[0] <= '9');
    if (keys[0] == '\b') {
      erase_last_character(text);
    } else if (suits && count_characters(text) < max_length) {
      text += keys.substr(0, length);
    }
    // An unprintable or broken byte has length 0: it adds nothing above, and is stepped over
    // singly here so that the loop ends.
    keys.remove_prefix(std::max<std::size_t>(length, 1));
  }
  if (text == text_) return;
  text_ = std::move(text);
  blink_start_ = frame_count();
  show();
  // Runs last, so that handlers find the new text stored and shown. A handler may call set_text():
  // an unchanged text returns above without another report.
  changed.run(*this);
}

void InputField::focus() {
  if (!running()) return;
  for (const Object& other : active_objects()) {
    if (auto* field = other.try_get<InputField>()) field->blur();
  }
  // Must follow the loop, because the blur() of the field that had the focus clears `wants_text`.
  focused_ = input().wants_text = true;
  blink_start_ = frame_count();
}

void InputField::blur() {
  // The test keeps an unfocused field from switching off text input that another field has asked
  // for.
  if (focused_) focused_ = input().wants_text = false;
}

void InputField::on_create() {
  focused_ = false;  // a copy does not share its original's focus
  // A field that already has its label does not build a second one.
  if (!label_) {
    const auto* back = object().try_get<Drawable>();
    // One above the field's own background: if that is drawn at 5, the text and caret are at 6.
    const int text_order = order.value_or(back != nullptr ? back->order : 0) + 1;
    const Rect room = local_area();
    const float x = style_.align == Align::Left    ? room.left + kMargin
                    : style_.align == Align::Right ? room.right - kMargin
                                                   : room.centre().x;
    style_.max_width = room.width() - 2 * kMargin;
    const Prop label =
        Prop(object()).spawn("Text").at({x, room.centre().y}).text("", style_, text_order);
    label_ = label;
    caret_ = label.spawn("Caret").with<Plate>(Rect::around({}, {kCaretWidth, style_.size}),
                                              style_.color, text_order);
  }
  show();
}

void InputField::on_frame() {
  // Comes before the keys are read, so a field that is no longer interactable takes none of this
  // frame's typing.
  if (!interactable) blur();
  if (focused_ && !input().typed().empty()) type(input().typed());
  show();
}

void InputField::on_disable() {
  Widget::on_disable();
  blur();
  // Darkens the caret at once, as blur() itself draws nothing.
  show();
}

void InputField::on_release(const Touch& /*touch*/) {
  // A finger that was scrolling a list does not focus the field it lifts from.
  if (scrolled_away()) return;
  focus();
  tapped.run(*this);
}

void InputField::show() const {
  // set_text() may come before on_create() has built these.
  if (!label_ || !caret_) return;
  Label& label = label_.label();
  label.text = text_.empty() ? placeholder : text_;
  label.color = style_.color.with_alpha(text_.empty() ? kPlaceholderAlpha : style_.color.a);

  // Measured after the text is set, since the caret follows it. In an empty field this is the
  // placeholder's area, and the caret stands before it rather than after.
  const Rect drawn = label.visible_area().value_or(Rect{});
  caret_.set_local_position(
      {text_.empty() ? drawn.left - kCaretWidth : drawn.right + kCaretWidth, 0});
  // Lit for 30 frames, then dark for 30: with a start at frame 100, it is lit for 100 to 129 and
  // dark for 130 to 159. Focusing and editing reset the start, so the caret is lit right after
  // either.
  const bool lit = focused_ && (frame_count() - blink_start_) / kBlinkFrames % 2 == 0;
  caret_.get<Plate>().color.a = lit ? 1 : 0;
}

}  // namespace gloop
