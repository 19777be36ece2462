#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/motion/tween.h"

namespace gloop {

class AudioSource;
class BoxCollider;
class ClipPlayer;
class Component;
class Label;
class Particles;
class SpriteRenderer;
struct Node;

// A checked handle to a scene object; pass and store it by value. It tests false when it is empty
// or its object is gone, and any other use is then a step failure. A const handle can still change
// its object, as a const pointer can.
class Object {
 public:
  Object() = default;
  // While a template is being copied, a copy of a handle into the template points into the copy.
  Object(const Object& other);
  Object& operator=(const Object& other) = default;

  explicit operator bool() const;
  bool operator==(const Object&) const = default;

  // --- Identity and hierarchy ---

  const std::string& name() const;
  void set_name(std::string name) const;
  const std::string& tag() const;
  void set_tag(std::string tag) const;

  bool active() const;  // itself and all its ancestors
  bool active_self() const;
  void set_active(bool active) const;
  void activate() const { set_active(true); }
  void deactivate() const { set_active(false); }

  Object parent() const;  // empty at the root
  int child_count() const;
  Object child(int index) const;
  Object child(std::string_view path) const;  // "Panel/Image"; also finds inactive ones
  std::vector<Object> children() const;
  // Keeps the place, turn and size in the world. An empty parent is the root.
  void set_parent(const Object& parent) const;
  // Keeps the local values instead.
  void attach_to(const Object& parent) const;
  // Below an object with a Canvas: placed in view units, whatever the camera does.
  bool on_canvas() const;

  // A copy with all its children and components, at the root, with the same local placement. It is
  // named after the original + " copy".
  Object copy() const;
  Object copy_at(Vec3 position) const;
  // Takes effect at the end of the frame. Does nothing on an empty handle.
  void destroy() const;
  void destroy_after(float time) const;
  void keep_across_scenes() const;

  // --- Placement. Angles are degrees; `angle` is the turn about z, counter-clockwise. ---

  Vec3 position() const;
  void set_position(Vec3 position) const;
  Vec3 local_position() const;
  void set_local_position(Vec3 position) const;
  Vec3 rotation() const;
  void set_rotation(Vec3 angles) const;
  Vec3 local_rotation() const;
  void set_local_rotation(Vec3 angles) const;
  float angle() const { return rotation().z; }
  void set_angle(float angle) const { set_rotation({0, 0, angle}); }
  void turn(float angle) const;
  Vec3 scale() const;  // local
  void set_scale(Vec3 scale) const;
  Vec3 world_scale() const;
  Placement placement() const;  // from local to world

  // The two kinds of "has moved". Each answers for the time since it was last asked.
  bool take_written() const;  // any write, also of the same value
  bool take_changed() const;  // the value differs

  // --- Components ---

  template <class T, class... Args>
  T& add(Args&&... args) const;
  template <class T>
  T* try_get() const;
  // Unlike try_get() and has(), this still finds a component that was removed in this frame.
  template <class T>
  T& get() const;
  template <class T>
  bool has() const {
    return try_get<T>() != nullptr;
  }
  // Removes the first one, if there is any.
  template <class T>
  void remove() const;
  std::vector<Component*> components() const;

  SpriteRenderer& sprite() const;
  BoxCollider& collider() const;
  AudioSource& audio() const;
  ClipPlayer& clips() const;
  Particles& particles() const;
  Label& label() const;
  void show() const;  // switches the sprite on
  void hide() const;

  // Calls the handler of that name on every component that has one; having none is a step failure.
  void send(std::string_view message, int number = 0) const;
  // The same for the object and all its active descendants; nobody need listen.
  void broadcast(std::string_view message, int number = 0) const;

  // --- Tweens. The last argument is the duration in seconds of game time. ---

  Tween move_to(Vec3 position, float time) const;
  Tween move_x(float x, float time) const;
  Tween move_y(float y, float time) const;
  Tween move_local_to(Vec3 position, float time) const;
  Tween move_local_x(float x, float time) const;
  Tween move_local_y(float y, float time) const;
  // Linear unless another ease is set.
  Tween jump_to(Vec3 position, float height, float time, int jumps = 1) const;
  // At an even speed from where it stands through the points, in straight lines or a smooth curve.
  Tween follow_path(std::vector<Vec3> points, float time, bool smooth = false) const;
  // These three take the shortest way round.
  Tween turn_to(float angle, float time) const { return rotate_to({0, 0, angle}, time); }
  Tween rotate_to(Vec3 angles, float time) const;
  Tween rotate_local_to(Vec3 angles, float time) const;
  Tween turn_by(float angle, float time) const;
  Tween scale_to(Vec3 scale, float time) const;
  Tween scale_x(float x, float time) const;
  Tween scale_y(float y, float time) const;
  // Swings out by `amount` and back, `vibrato` swings in all (at least two: out and home), each
  // `elasticity` (0 to 1) as far the other way. Like any tween it takes the default ease.
  Tween punch_scale(Vec3 amount, float time, int vibrato = 10, float elasticity = 1) const;
  Tween punch_rotation(Vec3 amount, float time, int vibrato = 10, float elasticity = 1) const;
  // Acts on the object's first Drawable: its sprite or its label.
  Tween fade_to(float alpha, float time) const;
  Tween fill_to(float amount, float time) const;

  // All tweens of the object, or those with the given id.
  void pause_tweens(std::string_view id = {}) const;
  void resume_tweens(std::string_view id = {}) const;
  void kill_tweens(std::string_view id = {}) const;

  // For the engine: the record behind the handle.
  Node& node() const;

 private:
  friend class Hierarchy;
  Object(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

  using Cloner = std::shared_ptr<Component> (*)(const Component&);
  using Matcher = bool (*)(const Component&);
  void adopt(std::shared_ptr<Component> component, Cloner cloner) const;
  Component* first(Matcher matches) const;
  Component& require(Matcher matches, const std::type_info& type) const;
  template <class T>
  static bool is_a(const Component& component);

  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;  // with index 0: which look-up found nothing, for the report
};

// The first active object in hierarchy order, or an empty handle that remembers what was sought.
Object find(std::string_view name);
// For numbered names: find("Bowl", 3) looks for "Bowl3".
Object find(std::string_view stem, int number);
Object find_tagged(std::string_view tag);
std::vector<Object> find_all_tagged(std::string_view tag);
// Every active object, in hierarchy order.
std::vector<Object> active_objects();

}  // namespace gloop
