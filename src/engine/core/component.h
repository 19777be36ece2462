#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/failure.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace gloop {

struct Collision {
  Object other;
  Vec3 point;  // the first contact point, in the world
};

// A behaviour on a scene object. It is copied with its object by its copy constructor.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  const Object& object() const { return object_; }
  std::string class_name() const;

  // A component that is switched off gets no frame, pointer or contact callbacks. Its sequences run
  // on and it still takes messages.
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  void enable() { set_enabled(true); }
  void disable() { set_enabled(false); }
  // Switched on, not removed, and on an active object.
  bool running() const { return running_; }

  // No callback reaches it from now on; its memory lasts at least to the end of the frame.
  void remove();
  bool removed() const { return removed_; }

  // Runs the first step at once. The sequence stops when this component is removed or its object
  // deactivated.
  void run(Sequence sequence);
  // Like run(), but only the end of the scene stops it.
  void run_on_scene(Sequence sequence);
  void stop_sequences();

  // Delayed and repeating calls in game time. They end when this component is removed.
  void call_after(float time, std::function<void()> action);
  void call_every(float first_after, float period, std::function<void()> action);
  void cancel_calls();

  // Runs the handler of that name, and says whether there is one.
  bool receive(std::string_view message, int number);
  // Whether it has a handler of that name.
  bool handles(std::string_view message) const;

  // --- Called by the engine ---

  // Once, when the object is first active: after the whole scene or copy has been built.
  virtual void on_create() {}
  // Once, before the first frame in which it runs.
  virtual void on_start() {}
  // Whenever running() turns true or false.
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void on_remove() {}
  virtual void on_frame() { wants_frames_ = false; }
  // Every physics step (kPhysicsStep seconds), before the bodies move.
  virtual void on_physics_step() { wants_steps_ = false; }

  // The primary pointer on one of the object's colliders; see Touchable. `on_pointer_drag` comes
  // in every frame after the press in which the pointer is held, moving or not.
  virtual void on_pointer_down() {}
  virtual void on_pointer_drag() {}
  virtual void on_pointer_up() {}
  // Whether a press on the object's collider would now do something.
  virtual bool takes_presses() const { return false; }

  // Contacts, of 3D and 2D colliders alike.
  virtual void on_trigger_enter(Object /*other*/) {}
  virtual void on_trigger_stay(Object /*other*/) {}
  virtual void on_trigger_exit(Object /*other*/) {}
  virtual void on_collision(const Collision& /*collision*/) {}
  // One of this object's particles has touched a collider of `other`.
  virtual void on_particle_contact(Object /*other*/) {}

 protected:
  // Enters a member function in the table of named handlers that buttons and clips send to; call it
  // in the constructor. The member may take the message's number, and may be a Sequence.
  template <class C, class Result, class... Number>
  void handle(std::string_view message, Result (C::*member)(Number...)) {
    add_handler(message, [member](Component& self, [[maybe_unused]] int number) {
      C& receiver = static_cast<C&>(self);
      if constexpr (std::is_same_v<Result, Sequence>) {
        self.run((receiver.*member)(static_cast<Number>(number)...));
      } else {
        (receiver.*member)(static_cast<Number>(number)...);
      }
    });
  }

 private:
  friend class Hierarchy;
  friend class Object;
  friend class Scheduler;
  friend class World;

  struct Handler {
    std::string message;
    std::function<void(Component&, int)> call;
  };
  void add_handler(std::string_view message, std::function<void(Component&, int)> call);

  Object object_;
  std::vector<Handler> handlers_;
  std::shared_ptr<Component> (*cloner_)(const Component&) = nullptr;
  bool enabled_ = true;
  bool running_ = false;
  bool removed_ = false;
  bool created_ = false;
  bool started_ = false;
  bool wants_frames_ = true;
  bool wants_steps_ = true;
};

// The base of every component with pointer callbacks: a finger that lands on the object's collider
// holds the object until it lifts. Added as it is, it marks a collider that some other component
// finds with a ray as a thing to press.
class Touchable : public Component {
 public:
  bool takes_presses() const override { return true; }
};

template <class T, class... Args>
T& Object::add(Args&&... args) const {
  auto component = std::make_shared<T>(std::forward<Args>(args)...);
  Cloner cloner = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) {
    cloner = [](const Component& original) -> std::shared_ptr<Component> {
      return std::make_shared<T>(static_cast<const T&>(original));
    };
  }
  adopt(component, cloner);
  return *component;
}

template <class T>
bool Object::is_a(const Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

template <class T>
T* Object::try_get() const {
  return static_cast<T*>(first(is_a<T>));
}

template <class T>
T& Object::get() const {
  return static_cast<T&>(require(is_a<T>, typeid(T)));
}

template <class T>
void Object::remove() const {
  if (T* component = try_get<T>()) component->remove();
}

[[noreturn]] void fail_for_lack_in_scene(const std::type_info& type);

// The first component of the class on an active object of the scene.
template <class T>
T* try_find_component() {
  for (const Object& object : active_objects()) {
    if (T* component = object.try_get<T>()) return component;
  }
  return nullptr;
}

template <class T>
T& find_component() {
  T* component = try_find_component<T>();
  if (component == nullptr) fail_for_lack_in_scene(typeid(T));
  return *component;
}

}  // namespace gloop
