/*
 * Carries out what game code asks of an Object handle, which finds its node by index and
 * generation. Calls that go through node() resolve it each time and throw StepFailure once the
 * object is gone, while the bool test and the destroy calls take a missing one quietly. A search
 * for a single object visits the active ones and, when nothing matches, returns a handle that
 * fails on use, not at the search.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/motion/clip.h"
#include "engine/physics/collider.h"
#include "engine/sound/audio_source.h"

namespace gloop {
namespace {

Hierarchy& hierarchy() { return World::current().hierarchy; }

std::string quoted(std::string_view text) { return std::string(1, '"').append(text).append("\""); }

bool deliver(const Object& object, std::string_view message, int number) {
  bool heard = false;
  for (Component* component : object.components()) {
    if (!component->removed() && component->receive(message, number)) heard = true;
  }
  return heard;
}

}  // namespace

// While a tree is being copied, a handle to one of its objects becomes the handle of that object's
// copy, so cloned components point into their own tree; otherwise the handle stays the same.
Object::Object(const Object& other) { *this = Hierarchy::redirected(other); }

Object::operator bool() const { return index_ != 0 && hierarchy().resolve(*this) != nullptr; }

Node& Object::node() const {
  Node* node = hierarchy().resolve(*this);
  if (node == nullptr) throw StepFailure(hierarchy().describe_missing(*this));
  return *node;
}

const std::string& Object::name() const { return node().name; }
void Object::set_name(std::string name) const { node().name = std::move(name); }
const std::string& Object::tag() const { return node().tag; }
void Object::set_tag(std::string tag) const { node().tag = std::move(tag); }

bool Object::active() const { return node().active; }
bool Object::active_self() const { return node().active_self; }

void Object::set_active(bool active) const {
  if (std::exchange(node().active_self, active) != active) hierarchy().refresh_activity(node());
}

Object Object::parent() const { return node().parent != nullptr ? node().parent->self : Object(); }

int Object::child_count() const { return static_cast<int>(node().children.size()); }

Object Object::child(int index) const {
  if (index < 0 || index >= child_count()) {
    throw StepFailure(quoted(name()) + " has no child " + std::to_string(index));
  }
  return node().children[index]->self;
}

// A path goes down one name at a time: "a/b" looks for a child a, then for b in it. The first
// child that bears the name decides, so if it has no b, a second a is not tried and this throws.
Object Object::child(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const Node* child : node().children) {
    if (child->name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child->self
                                           : child->self.child(path.substr(slash + 1));
  }
  throw StepFailure(quoted(name()) + " has no child " + quoted(path));
}

std::vector<Object> Object::children() const {
  std::vector<Object> handles;
  for (const Node* child : node().children) handles.push_back(child->self);
  return handles;
}

void Object::attach_to(const Object& parent) const {
  // Only a handle equal to Object() makes a root; one to a vanished object throws in node()
  // instead of detaching.
  hierarchy().move_under(node(), parent == Object() ? nullptr : &parent.node());
}

bool Object::on_canvas() const {
  const Node* above = &node();
  while (above != nullptr && !above->is_canvas) above = above->parent;
  return above != nullptr;
}

Object Object::copy() const { return hierarchy().copy(node()); }

Object Object::copy_at(Vec3 position) const {
  Node& original = node();
  // The outer pair keeps the count above 0 when copy() finishes its own (from 0 it goes 1, 2, 1,
  // 0), so on_create and on_enable first run with the new position in place.
  hierarchy().begin_building();
  const Object made = hierarchy().copy(original);
  made.set_position(position);
  hierarchy().finish_building();
  return made;
}

void Object::destroy() const {
  if (*this) hierarchy().doom(node());
}

void Object::destroy_after(float time) const {
  if (*this) World::current().scheduler.destroy_later(*this, time);
}

void Object::keep_across_scenes() const {
  // Hierarchy::clear() looks at the flag on roots only, so the object must leave its parent first.
  set_parent({});
  node().persistent = true;
}

SpriteRenderer& Object::sprite() const { return get<SpriteRenderer>(); }
BoxCollider& Object::collider() const { return get<BoxCollider>(); }
AudioSource& Object::audio() const { return get<AudioSource>(); }
ClipPlayer& Object::clips() const { return get<ClipPlayer>(); }
Particles& Object::particles() const { return get<Particles>(); }
Label& Object::label() const { return get<Label>(); }
void Object::show() const { sprite().enable(); }
void Object::hide() const { sprite().disable(); }

void Object::send(std::string_view message, int number) const {
  if (!deliver(*this, message, number)) {
    throw StepFailure(quoted(name()) + " has no handler " + quoted(message));
  }
}

// Unlike in send(), it is no failure if nobody listens. An inactive child is skipped with
// everything below it.
void Object::broadcast(std::string_view message, int number) const {
  deliver(*this, message, number);
  for (const Object& child : children()) {
    if (child.active()) child.broadcast(message, number);
  }
}

Object find(std::string_view name) {
  const Node* found = hierarchy().search([name](const Node& node) { return node.name == name; });
  return found != nullptr ? found->self : hierarchy().missing(quoted(name));
}

Object find(std::string_view stem, int number) {
  return find(std::string(stem) + std::to_string(number));
}

Object find_tagged(std::string_view tag) {
  const Node* found = hierarchy().search([tag](const Node& node) { return node.tag == tag; });
  return found != nullptr ? found->self : hierarchy().missing("tagged " + quoted(tag));
}

std::vector<Object> find_all_tagged(std::string_view tag) {
  std::vector<Object> objects = active_objects();
  std::erase_if(objects, [tag](const Object& object) { return object.tag() != tag; });
  return objects;
}

// The visitor returns false so that the search never stops early; object_count() also counts
// inactive objects, so the reserved space is enough.
std::vector<Object> active_objects() {
  std::vector<Object> objects;
  objects.reserve(hierarchy().object_count());
  hierarchy().search([&](const Node& node) {
    objects.push_back(node.self);
    return false;
  });
  return objects;
}

}  // namespace gloop
