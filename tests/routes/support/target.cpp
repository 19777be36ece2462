/*
 * Turns names into active objects, and those into places in the view. Thing::matches gathers the
 * candidates and Spot::locate chooses among them; a name is looked up again at each call, so the
 * answer follows the scene as it changes.
 */
#include "routes/support/target.h"

#include <fmt/format.h>

#include "drive/survey.h"

namespace gloop {
namespace {

// Climbs from the object to its ancestors: for "Shelf/Jar" the object must be Jar and its parent
// Shelf. The slash is required, so "BigJar" does not match an object called Jar.
bool path_ends_with(const Object& object, std::string_view path) {
  if (!object || !path.ends_with(object.name())) return false;
  path.remove_suffix(object.name().size());
  return path.empty() ||
         (path.ends_with('/') && path_ends_with(object.parent(), path.substr(0, path.size() - 1)));
}

}  // namespace

Thing::Thing(const Object& object)
    : name_(object ? object.name() : "(a missing object)"), object_(object) {}

std::vector<Object> Thing::matches() const {
  if (object_) return *object_ && object_->active() ? std::vector{*object_} : std::vector<Object>{};
  std::vector<Object> objects = active_objects();
  std::erase_if(objects, [&](const Object& object) { return !path_ends_with(object, name_); });
  return objects;
}

std::optional<Vec2> Spot::centre() const { return locate(view_centre); }
std::optional<Vec2> Spot::pivot() const { return locate(view_position); }

std::optional<Vec2> Spot::locate(Vec2 (*place_of)(const Object&)) const {
  if (!thing_) return point_;
  const std::vector<Object> objects = thing_->matches();
  if (objects.empty()) return std::nullopt;
  // A match within the view wins; the first in the hierarchy serves only when all are outside.
  for (const Object& object : objects) {
    if (kView.contains(place_of(object))) return place_of(object);
  }
  return place_of(objects.front());
}

std::string Spot::name() const {
  return thing_ ? thing_->name() : fmt::format("({:.2f}, {:.2f})", point_.x, point_.y);
}

}  // namespace gloop
