#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/node.h"

namespace gloop {

// Owns the objects: their tree, their activity and the life cycle of their components.
class Hierarchy {
 public:
  Hierarchy();

  Object spawn(std::string name, Node* parent);
  Object copy(Node& original);
  void move_under(Node& node, Node* parent);
  void refresh_activity(Node& node);

  Node* resolve(const Object& handle);
  Object missing(std::string description);
  std::string describe_missing(const Object& handle) const;
  const std::vector<Node*>& roots() const { return roots_; }

  // Calls `visit(Node&)` for the active objects in hierarchy order until it returns true. It must
  // not change the tree.
  template <class Visit>
  Node* search(const Visit& visit) const {
    return search(roots_, visit);
  }

  void adopt(Node& node, const std::shared_ptr<Component>& component);
  void refresh(Component& component);
  void remove(Component& component);
  void doom(Node& node);

  // While a scene is being built no callback runs; finish_building() catches up on them.
  void begin_building() { ++building_; }
  void finish_building();
  void start_new_components();
  void run_frame_callbacks();
  void run_step_callbacks();
  void carry_out_removals();
  void clear(bool also_persistent);

  std::size_t object_count() const { return slots_.size() - 1 - free_.size(); }
  // Placements count apart from objects, so that an object's serial, and so the look it is given by
  // it, does not depend on how often the world was looked at before it was made.
  std::uint64_t next_version() { return ++version_; }
  // The handle that stands for `handle` in the copy being made, if one is.
  static Object redirected(const Object& handle);

 private:
  struct Slot {
    std::unique_ptr<Node> node;
    std::uint32_t generation = 0;
  };
  using Components = std::vector<std::shared_ptr<Component>>;

  template <class Visit>
  static Node* search(const std::vector<Node*>& nodes, const Visit& visit) {
    for (Node* node : nodes) {
      if (!node->active) continue;
      if (visit(*node)) return node;
      if (Node* found = search(node->children, visit)) return found;
    }
    return nullptr;
  }

  Node& copy_tree(const Node& original, Node* parent);
  void copy_components(const Node& original, Node& copy);
  void run_callbacks(Components& list, bool Component::*wanted, void (Component::*callback)());
  void retire(Node& node);
  void release(Node& node);

  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<Node*> roots_;
  std::vector<std::string> sought_;
  Components unborn_, unstarted_, frame_list_, step_list_, removed_;
  std::vector<Object> doomed_;
  std::uint64_t serial_ = 0, version_ = 0;
  int building_ = 0;
};

}  // namespace gloop
