/*
 * Joins components and objects to the current world. Switching and removal go to its hierarchy,
 * sequences and timed calls to its scheduler, while messages are matched by name in the
 * component's own table. Look-ups by type walk the node's list, where a removed component can
 * still stand, so they check for removal.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/world.h"

namespace gloop {
namespace {

std::string plain_name(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = full ? full.get() : type.name();
  // Searches back from the first '<', so that scopes inside template arguments do not count:
  // a::Box<b::Item> becomes Box<b::Item>.
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

Scheduler& scheduler() { return World::current().scheduler; }

}  // namespace

// Copies the handlers, the cloner and the switch. The object and the life-cycle flags start
// afresh, so the copy is created and started in its own right. Copied handlers work because each
// is passed its receiver when called.
Component::Component(const Component& other)
    : std::enable_shared_from_this<Component>(other),
      handlers_(other.handlers_),
      cloner_(other.cloner_),
      enabled_(other.enabled_) {}

std::string Component::class_name() const { return plain_name(typeid(*this)); }

void Component::set_enabled(bool enabled) {
  // Setting the value it already has does nothing. Before the component has an object, only the
  // flag is kept.
  if (std::exchange(enabled_, enabled) == enabled) return;
  if (object_) World::current().hierarchy.refresh(*this);
}

void Component::remove() { World::current().hierarchy.remove(*this); }

void Component::run(Sequence sequence) { scheduler().run(*this, std::move(sequence), false); }

void Component::run_on_scene(Sequence sequence) {
  scheduler().run(*this, std::move(sequence), true);
}

void Component::stop_sequences() { scheduler().stop_sequences(*this); }

void Component::call_after(float time, std::function<void()> action) {
  // A period of 0 stands for a single call.
  scheduler().call(*this, time, 0, std::move(action));
}

void Component::call_every(float first_after, float period, std::function<void()> action) {
  scheduler().call(*this, first_after, period, std::move(action));
}

void Component::cancel_calls() { scheduler().cancel_calls(*this); }

void Component::add_handler(std::string_view message, std::function<void(Component&, int)> call) {
  handlers_.push_back({std::string(message), std::move(call)});
}

bool Component::handles(std::string_view message) const {
  return std::ranges::any_of(handlers_, [&](const Handler& h) { return h.message == message; });
}

// Only the first handler of that name runs, so a second one entered under the same name is not
// reached.
bool Component::receive(std::string_view message, int number) {
  for (const Handler& handler : handlers_) {
    if (handler.message != message) continue;
    World::current().guard(this, [&] { handler.call(*this, number); });
    return true;
  }
  return false;
}

void Object::adopt(std::shared_ptr<Component> component, Cloner cloner) const {
  component->cloner_ = cloner;
  World::current().hierarchy.adopt(node(), component);
}

Component* Object::first(Matcher matches) const {
  for (const auto& component : node().components) {
    if (!component->removed() && matches(*component)) return component.get();
  }
  return nullptr;
}

Component& Object::require(Matcher matches, const std::type_info& type) const {
  if (Component* component = first(matches)) return *component;
  // Falls back on a removed component that is still in the list, so get() can succeed where
  // try_get() gives null. It throws only if there is neither.
  for (const auto& removed : node().components) {
    if (matches(*removed)) return *removed;
  }
  throw StepFailure('"' + name() + "\" has no " + plain_name(type));
}

std::vector<Component*> Object::components() const {
  std::vector<Component*> present;
  for (const auto& component : node().components) {
    if (!component->removed()) present.push_back(component.get());
  }
  return present;
}

void fail_for_lack_in_scene(const std::type_info& type) {
  throw StepFailure("the scene has no " + plain_name(type));
}

}  // namespace gloop
