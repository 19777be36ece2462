#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace gloop {

struct Transform {
  Vec3 position;
  Vec3 rotation;
  Vec3 scale{1, 1, 1};

  bool operator==(const Transform&) const = default;
};

// The record behind an Object handle. Only the engine looks at it.
struct Node {
  Object self;
  std::uint64_t serial = 0;  // grows with each object made: a fixed order for contacts
  std::string name;
  std::string tag;
  Node* parent = nullptr;
  std::vector<Node*> children;
  std::vector<std::shared_ptr<Component>> components;
  std::vector<std::shared_ptr<TweenState>> tweens;

  Transform local;
  Transform last_tested;  // for take_changed()
  bool written = true;    // for take_written()

  bool active_self = true;
  bool active = true;
  bool is_template = false;
  bool is_canvas = false;
  bool persistent = false;
  bool doomed = false;

  // Changes whenever the world placement may have, so that others can cache what they derive.
  std::uint64_t placement_version();
  const Placement& placement();
  void note_moved();

 private:
  Placement placement_;
  std::uint64_t version_ = 0;
  bool stale_ = true;
};

}  // namespace gloop
