#pragma once

#include <string>
#include <string_view>

#include "engine/draw/label.h"
#include "engine/widgets/actions.h"
#include "engine/widgets/widget.h"

namespace gloop {

// One line of typed text. A tap gives it the focus, and a press elsewhere takes it away. It shows
// its text and caret in children of its own, just over whatever its object draws.
class InputField : public Widget {
 public:
  enum class Content { AnyText, WholeNumber };  // a whole number is digits only

  explicit InputField(Rect local, TextStyle style = {}, Content kind = Content::AnyText)
      : Widget(local), content(kind), style_(style) {}

  Content content;
  int max_length = 24;      // characters
  std::string placeholder;  // shown pale while there is no text
  Actions tapped;
  Actions changed;

  // Always valid UTF-8: what is not, or does not suit `content` or `max_length`, is left out.
  const std::string& text() const { return text_; }
  void set_text(std::string_view text);
  // As from a keyboard, with or without the focus; '\b' erases the last character.
  void type(std::string_view keys);

  bool focused() const { return focused_; }
  void focus();
  void blur();

  void on_create() override;
  void on_frame() override;
  void on_disable() override;

 protected:
  void on_release(const Touch& touch) override;
  void on_press_elsewhere() override { blur(); }

 private:
  void edit(std::string text, std::string_view keys);
  void show() const;

  TextStyle style_;
  std::string text_;
  bool focused_ = false;
  int blink_start_ = 0;  // frame
  Object label_;
  Object caret_;
};

}  // namespace gloop
