#include "shared/drag_base.h"

#include "engine/motion/destination.h"

namespace gloop {
namespace {

// Every touch is answered at once, so an item chirps when it is picked up.
void chirp(std::string_view sound) {
  if (const Object speaker = find("Touch sounds")) speaker.audio().play_once(sfx(sound));
}

}  // namespace

DragBase::DragBase(Cursor cursor, std::initializer_list<std::string_view> props) : cursor_(cursor) {
  for (const std::string_view name : props) props_[name] = {};
}

void DragBase::on_start() {
  if (!props_.empty()) run(Allobjs());
}

Sequence DragBase::Allobjs() {
  co_await seconds(0.1f);
  for (auto& [name, found] : props_) found = find(name);
}

Object DragBase::prop(std::string_view name) const {
  const auto known = props_.find(name);
  return known != props_.end() && known->second ? known->second : find(name);
}

void DragBase::on_pointer_down() {
  held_ = true;
  // An item that is caught on its way in must not go back to mid-air, or to the edge of the view.
  is_old_position = destination(object());
  offset = object().position() - pointer_in_world();
  if (cursor_ == Cursor::AlwaysShown) input().pointer_visible = true;
  if (cursor_ == Cursor::HiddenWhileHeld) input().pointer_visible = false;
  chirp("pop");
  ActionDownEvent.fire();
  picked_up();
}

void DragBase::follow(Vec3 wanted) {
  const std::optional<Rect> box = limits();
  object().set_position(box ? box->clamp(wanted) : wanted);
}

void DragBase::on_pointer_drag() {
  follow(drag_point());
  dragged();
  ActionMoveEvent.fire();
}

void DragBase::on_pointer_up() {
  held_ = false;
  if (cursor_ != Cursor::LeftAlone) input().pointer_visible = true;
  let_go();
  ActionUpEvent.fire();
}

// An item that is accepted while held gets no release, which must not cost the mouse its cursor.
void DragBase::on_remove() {
  if (held_ && cursor_ == Cursor::HiddenWhileHeld) input().pointer_visible = true;
}

void take(const Object& item) {
  item.collider().disable();
  item.remove<DragBase>();
}

}  // namespace gloop
