/*
 * Keeps the objects in numbered slots, links them into a tree and takes their components through
 * creation, enabling, start, repeated calls and removal. Changes of activity and removals end in
 * refresh(), which compares the state a component should have with the one it has and calls what
 * lies between. Callbacks can change the tree, so work is put on lists and taken off at set
 * points: finish_building(), start_new_components() and carry_out_removals(). Nodes are freed only
 * in that last one, so a Node pointer holds until then.
 */
#include "engine/core/hierarchy.h"

#include <unordered_map>

#include "engine/core/world.h"

namespace gloop {
namespace {

struct Twins {
  const Node* original;
  Node* copy;
};

// While a template is being copied: its objects by handle index, each with its copy.
std::unordered_map<std::uint32_t, Twins>* twins = nullptr;

void call(Component& component, void (Component::*callback)()) {
  World::current().guard(&component, [&] { (component.*callback)(); });
}

// Callbacks may change the tree, so they are run from a list that is made first.
void collect_components(const Node& node, std::vector<std::shared_ptr<Component>>& into) {
  into.insert(into.end(), node.components.begin(), node.components.end());
  for (const Node* child : node.children) collect_components(*child, into);
}

void spread_activity(Node& node) {
  node.active = node.active_self && (node.parent == nullptr || node.parent->active);
  for (Node* child : node.children) spread_activity(*child);
}

}  // namespace

Hierarchy::Hierarchy() : slots_(1) {}  // index 0 is the empty handle

Object Hierarchy::spawn(std::string name, Node* parent) {
  if (free_.empty()) {
    free_.push_back(static_cast<std::uint32_t>(slots_.size()));
    slots_.emplace_back();
  }
  const std::uint32_t index = free_.back();
  free_.pop_back();

  Slot& slot = slots_[index];
  slot.node = std::make_unique<Node>();
  Node& node = *slot.node;
  // The raised generation cuts off handles to the slot's former object: after a first object (5,
  // 1) is gone, its successor is (5, 2), and resolve() gives null for the old handle.
  node.self = Object(index, ++slot.generation);
  node.serial = ++serial_;
  node.name = std::move(name);
  node.parent = parent;
  node.active = parent == nullptr || parent->active;
  (parent != nullptr ? parent->children : roots_).push_back(&node);
  return node.self;
}

// The whole tree is copied before any component, so that a handle inside a component to any object
// of the tree already finds its twin. The map is dropped before finish_building(), or handles
// copied by callbacks would be redirected too.
Object Hierarchy::copy(Node& original) {
  std::unordered_map<std::uint32_t, Twins> pairs;
  twins = &pairs;
  Node& copy = copy_tree(original, nullptr);
  begin_building();
  copy_components(original, copy);
  twins = nullptr;

  copy.name += " copy";
  // A copy of a template is switched on even if the template itself is off.
  copy.active_self = original.active_self || original.is_template;
  spread_activity(copy);
  finish_building();
  return copy.self;
}

Node& Hierarchy::copy_tree(const Node& original, Node* parent) {
  Node& copy = spawn(original.name, parent).node();
  copy.tag = original.tag;
  copy.local = copy.last_tested = original.local;
  copy.active_self = original.active_self;
  copy.is_canvas = original.is_canvas;
  (*twins)[original.self.index_] = {&original, &copy};
  for (const Node* child : original.children) copy_tree(*child, &copy);
  return copy;
}

void Hierarchy::copy_components(const Node& original, Node& copy) {
  for (const auto& component : original.components) {
    if (component->removed_) continue;
    if (component->cloner_ != nullptr) {
      adopt(copy, component->cloner_(*component));
    } else {
      World::current().report(component.get(), "cannot be copied");
    }
  }
  for (std::size_t i = 0; i < original.children.size(); ++i) {
    copy_components(*original.children[i], *copy.children[i]);
  }
}

// The handles are rebuilt from their two numbers because returning an Object by copy would run its
// copy constructor, which calls this method again, without end.
Object Hierarchy::redirected(const Object& handle) {
  if (twins != nullptr) {
    const auto found = twins->find(handle.index_);
    if (found != twins->end() && found->second.original->self == handle) {
      const Object& copy = found->second.copy->self;
      return {copy.index_, copy.generation_};
    }
  }
  return {handle.index_, handle.generation_};
}

void Hierarchy::move_under(Node& node, Node* parent) {
  for (const Node* above = parent; above != nullptr; above = above->parent) {
    if (above == &node) throw StepFailure('"' + node.name + "\" cannot be put under itself");
  }
  if (node.parent == parent) return;
  std::erase(node.parent != nullptr ? node.parent->children : roots_, &node);
  (parent != nullptr ? parent->children : roots_).push_back(&node);
  node.parent = parent;
  node.note_moved();
  refresh_activity(node);
}

void Hierarchy::refresh_activity(Node& node) {
  const bool was_active = node.active;
  spread_activity(node);
  // Descendants depend on this node only through its active flag, so if that stands, theirs do
  // too.
  if (node.active == was_active) return;
  Components components;
  collect_components(node, components);
  for (const auto& component : components) {
    if (was_active) World::current().scheduler.stop_sequences(*component);
    refresh(*component);
  }
}

Node* Hierarchy::resolve(const Object& handle) {
  if (handle.index_ >= slots_.size()) return nullptr;
  Slot& slot = slots_[handle.index_];
  return slot.generation == handle.generation_ ? slot.node.get() : nullptr;
}

// Stores what was sought behind a handle of index 0, which no object has. The first description
// gives (0, 1), and describe_missing() reads entry 1 - 1 = 0; generation 0 is left for the empty
// handle. Equal descriptions share an entry.
Object Hierarchy::missing(std::string description) {
  auto found = std::find(sought_.begin(), sought_.end(), description);
  if (found == sought_.end()) found = sought_.insert(found, std::move(description));
  return {0, static_cast<std::uint32_t>(found - sought_.begin()) + 1};
}

std::string Hierarchy::describe_missing(const Object& handle) const {
  if (handle.index_ != 0) return "the object has been removed";
  if (handle.generation_ == 0) return "no object is set";
  return "no object " + sought_.at(handle.generation_ - 1);
}

void Hierarchy::adopt(Node& node, const std::shared_ptr<Component>& component) {
  component->object_ = node.self;
  node.components.push_back(component);
  if (building_ > 0) unborn_.push_back(component);
  refresh(*component);
}

// The flags are set before each callback, so a nested call finds them up to date and does not
// repeat it. in_play() is asked anew after on_create, which may have removed or deactivated the
// component.
void Hierarchy::refresh(Component& component) {
  if (building_ > 0 && !component.created_) return;
  const auto in_play = [&] { return !component.removed_ && component.object_.active(); };
  if (in_play() && !std::exchange(component.created_, true)) call(component, &Component::on_create);

  const bool should_run = component.enabled_ && in_play();
  if (std::exchange(component.running_, should_run) == should_run) return;
  if (should_run && !component.started_) unstarted_.push_back(component.shared_from_this());
  call(component, should_run ? &Component::on_enable : &Component::on_disable);
}

void Hierarchy::finish_building() {
  if (--building_ > 0) return;
  for (const auto& component : std::exchange(unborn_, {})) refresh(*component);
}

void Hierarchy::start_new_components() {
  // An on_start may bring in more components, so this goes on until none wait. One that is not
  // running is dropped with started_ still false, and refresh() queues it again when it next runs.
  while (!unstarted_.empty()) {
    for (const auto& component : std::exchange(unstarted_, {})) {
      if (!component->running_ || std::exchange(component->started_, true)) continue;
      frame_list_.push_back(component);
      step_list_.push_back(component);
      call(*component, &Component::on_start);
    }
  }
}

void Hierarchy::run_callbacks(Components& list, bool Component::*wanted,
                              void (Component::*callback)()) {
  start_new_components();
  // New components wait in unstarted_, so a callback that adds some does not grow the list being
  // walked.
  for (const auto& component : list) {
    if (component->running_ && !component->object_.node().doomed) call(*component, callback);
  }
  // The callbacks that a class does not override strike it from the list the first time.
  std::erase_if(list, [wanted](const auto& c) { return c->removed_ || !(*c.*wanted); });
}

void Hierarchy::run_frame_callbacks() {
  run_callbacks(frame_list_, &Component::wants_frames_, &Component::on_frame);
}

void Hierarchy::run_step_callbacks() {
  run_callbacks(step_list_, &Component::wants_steps_, &Component::on_physics_step);
}

// The component is only marked here and kept alive by removed_, since a caller may be walking the
// node's list. It gets on_disable if it was running, then on_remove if it was ever created.
void Hierarchy::remove(Component& component) {
  if (std::exchange(component.removed_, true)) return;
  removed_.push_back(component.shared_from_this());
  World::current().scheduler.stop_sequences(component);
  World::current().scheduler.cancel_calls(component);
  refresh(component);
  if (component.created_) call(component, &Component::on_remove);
}

void Hierarchy::doom(Node& node) {
  node.doomed = true;
  doomed_.push_back(node.self);
}

void Hierarchy::carry_out_removals() {
  // Farewell callbacks may doom further objects, hence the loop; one that was doomed twice, or
  // went with its parent, no longer resolves and is skipped.
  while (!doomed_.empty()) {
    for (const Object& object : std::exchange(doomed_, {})) {
      if (Node* node = resolve(object)) retire(*node);
    }
  }
  for (const auto& component : std::exchange(removed_, {})) {
    if (Node* node = resolve(component->object_)) std::erase(node->components, component);
  }
}

// The components of the whole subtree leave before the first node is freed.
void Hierarchy::retire(Node& node) {
  Components components;
  collect_components(node, components);
  for (const auto& component : components) remove(*component);
  std::erase(node.parent != nullptr ? node.parent->children : roots_, &node);
  release(node);
}

void Hierarchy::release(Node& node) {
  for (Node* child : node.children) release(*child);
  for (const auto& component : node.components) remove(*component);  // any added meanwhile
  const std::uint32_t index = node.self.index_;
  free_.push_back(index);
  slots_[index].node.reset();
}

void Hierarchy::clear(bool also_persistent) {
  // Every component leaves while all objects still stand, so its farewell may use any of them.
  Components components;
  for (Node* root : roots_) {
    if (root->persistent && !also_persistent) continue;
    collect_components(*root, components);
    doom(*root);
  }
  for (const auto& component : components) remove(*component);
  carry_out_removals();
  for (Components* list : {&unstarted_, &frame_list_, &step_list_}) {
    std::erase_if(*list, [](const auto& component) { return component->removed_; });
  }
}

}  // namespace gloop
