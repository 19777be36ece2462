#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace gloop {

// A thing that the child looks for: an Object, or a name that is looked up anew in every frame. A
// name may begin with those of its nearest ancestors: "Shelf/Jar".
class Thing {
 public:
  // NOLINTBEGIN(google-explicit-constructor)
  Thing(const char* name) : name_(name) {}
  Thing(std::string name) : name_(std::move(name)) {}
  Thing(const Object& object);
  // NOLINTEND(google-explicit-constructor)

  // The active objects that it may mean, in hierarchy order.
  std::vector<Object> matches() const;
  const std::string& name() const { return name_; }

 private:
  std::string name_;
  std::optional<Object> object_;
};

// A place in the view: a point {x, y} in view units, or wherever a thing is at the moment.
class Spot {
 public:
  // NOLINTBEGIN(google-explicit-constructor)
  Spot(float x, float y) : point_{x, y} {}
  Spot(Vec2 point) : point_(point) {}
  Spot(const char* name) : thing_(name) {}
  Spot(const std::string& name) : thing_(name) {}
  Spot(const Object& object) : thing_(object) {}
  // NOLINTEND(google-explicit-constructor)

  // Nothing while its thing is absent.
  std::optional<Vec2> centre() const;
  std::optional<Vec2> pivot() const;
  std::string name() const;

 private:
  std::optional<Vec2> locate(Vec2 (*place_of)(const Object&)) const;

  Vec2 point_;
  std::optional<Thing> thing_;
};

}  // namespace gloop
