#pragma once

#include <initializer_list>
#include <map>
#include <string_view>

#include "engine/engine.h"
#include "shared/drag_events.h"

namespace gloop {

// The drag protocol. The object follows the finger, and goes back to where it was picked up when
// the finger lifts. A drop target accepts it by removing this component (see take()), so that it
// never goes back; a scene hands it out again by adding a new one.
//
// Each member of the family adds what its scenes need through the hooks.
class DragBase : public Touchable, public DragEvents {
 public:
  void on_start() override;
  void on_pointer_down() final;
  void on_pointer_drag() final;
  void on_pointer_up() final;
  void on_remove() override;

 protected:
  enum class Cursor { ShownOnRelease, AlwaysShown, HiddenWhileHeld, LeftAlone };

  // `props` are the names of the scene objects that it works with; see prop().
  explicit DragBase(Cursor cursor, std::initializer_list<std::string_view> props = {});

  virtual void picked_up() {}
  // The rectangle that this object cannot leave, if it has one.
  virtual std::optional<Rect> limits() const { return std::nullopt; }
  // Puts the object where the finger wants it, within its limits.
  virtual void follow(Vec3 wanted);
  // After the object has followed the finger.
  virtual void dragged() {}
  // Call go_back() from here, unless the object is to stay where it was dropped.
  virtual void let_go() { go_back(); }

  void go_back() const { object().set_position(is_old_position); }
  Vec3 press_position() const { return is_old_position; }
  // Where the pointer now puts the object, limits aside.
  Vec3 drag_point() const { return pointer_in_world() + offset; }
  bool held() const { return held_; }
  bool is(std::string_view name) const { return object().name() == name; }
  // The object that bore this name 0.1 s after the start. Before that, or if there was none, the
  // one that bears it now.
  Object prop(std::string_view name) const;

 private:
  Sequence Allobjs();

  Cursor cursor_;
  std::map<std::string_view, Object> props_;
  Vec3 is_old_position;  // where it goes back to
  Vec3 offset;           // from the pointer to the object
  bool held_ = false;
};

// Accepts a dragged item: switches its box collider off and removes its drag component.
void take(const Object& item);

// Makes an item draggable (again) with a new drag component of that class.
template <class DragClass>
DragClass& hand_out(const Object& item) {
  item.collider().enable();
  item.remove<DragBase>();
  return item.add<DragClass>();
}

}  // namespace gloop
