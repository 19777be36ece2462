#pragma once

#include "engine/engine.h"
#include "engine/widgets/input_field.h"

namespace gloop {

// Shows that typing is wanted, and where the letters are: a keyboard that is out while a field has
// the focus, with the key lit that leads on to the hinted answer. Its keys type like the real ones.
class Keyboard : public Component {
 public:
  // `hint` is the label that holds the answer.
  explicit Keyboard(Object hint) : hint_(hint) {}

  // Comes out for this field, which has just taken the focus.
  void serve(const Object& field) { field_ = field; }

  void on_create() override;
  void on_frame() override;

 private:
  void add_key(char character, Vec2 at, float width);
  void make_pressable(const Prop& prop, Rect area, const std::string& typed);
  // The next character of the answer, or a backspace after a slip; none once it is all there.
  std::optional<char> key_due() const;
  InputField& field() const { return field_.get<InputField>(); }

  Object hint_, field_, board_;
};

}  // namespace gloop
