#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/node.h"

namespace gloop {

// One spell of a collider or body, from being switched on until it is switched off.
struct Presence {
  explicit Presence(const Object& owner)
      : object(owner), node(&owner.node()), serial(node->serial) {}

  Object object;
  Node* node;  // only while `present`
  std::uint64_t serial;
  bool present = true;
};

// Ends the spell of the entry whose `field` points at `component`, and takes it off the list.
template <class Entry, class Field, class Owner>
void retire(std::vector<std::shared_ptr<Entry>>& entries, Field field, const Owner& component) {
  std::erase_if(entries, [&](const std::shared_ptr<Entry>& entry) {
    if ((*entry).*field == &component) entry->present = false;
    return !entry->present;
  });
}

struct Contact {
  Contact(std::shared_ptr<Presence> one, std::shared_ptr<Presence> other, Vec3 where = {});

  std::pair<std::uint64_t, std::uint64_t> objects() const {
    return {first->serial, second->serial};
  }
  bool present() const { return first->present && second->present; }

  std::shared_ptr<Presence> first, second;  // the older object first
  Vec3 point;
};

// Turns the list of what touches in each physics step into callbacks: once for a pair of objects,
// however many of their colliders touch, and in the order in which the objects were made.
class ContactReporter {
 public:
  enum class Kind { Trigger, Collision };
  explicit ContactReporter(Kind kind) : kind_(kind) {}

  void report(std::vector<Contact> touching);

 private:
  void tell_exit(const Contact& contact) const;
  void tell_touch(const Contact& contact, bool is_new) const;

  Kind kind_;
  std::vector<Contact> before_;  // sorted by objects()
};

}  // namespace gloop
