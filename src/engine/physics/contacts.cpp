/*
 * Compares the contacts of this physics step with those of the step before, and turns the
 * difference into callbacks on both objects. report() sorts the new list by object pair, tells
 * exits first, then enters, stays or collisions, and keeps the list for the next call. The sorting
 * brings the contacts of a pair together and lets has_pair() use a binary search.
 */
#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/core/world.h"

namespace gloop {
namespace {

template <class Callback>
void tell_both(const Contact& contact, const Callback& callback) {
  const auto tell = [&](const Object& object, const Object& other) {
    World::current().notify(object, [&](Component& component) { callback(component, other); });
  };
  tell(contact.first->object, contact.second->object);
  tell(contact.second->object, contact.first->object);
}

// Calls `visit` with one contact of each pair of objects. Whether a contact still stands is asked
// only when its turn comes, since the handlers before it may have switched off or removed anything.
template <class Visit>
void for_each_pair(const std::vector<Contact>& sorted, const Visit& visit) {
  const Contact* last = nullptr;
  for (const Contact& contact : sorted) {
    // `last` is set only by a contact that was visited, so if one collider of a pair is gone, a
    // later contact of the same pair can still stand in.
    if (last != nullptr && last->objects() == contact.objects()) continue;
    // present() has to be asked first, since `node` may be followed only while it holds.
    if (!contact.present() || contact.first->node->doomed || contact.second->node->doomed) continue;
    last = &contact;
    visit(contact);
  }
}

bool has_pair(const std::vector<Contact>& sorted, const Contact& contact) {
  return std::ranges::binary_search(sorted, contact.objects(), {}, &Contact::objects);
}

}  // namespace

Contact::Contact(std::shared_ptr<Presence> one, std::shared_ptr<Presence> other, Vec3 where)
    : first(std::move(one)), second(std::move(other)), point(where) {
  // Serials 7 and 3 are stored as 3 and 7, so a pair has one key whichever way round it was found.
  if (second->serial < first->serial) std::swap(first, second);
}

void ContactReporter::report(std::vector<Contact> touching) {
  if (touching.empty() && before_.empty()) return;
  // Stable, so that of a pair's contacts the one found first comes first and gives the collision
  // point.
  std::ranges::stable_sort(touching, {}, &Contact::objects);
  // Erasing keeps the order that has_pair() relies on.
  std::erase_if(before_, [](const Contact& contact) { return !contact.present(); });

  for_each_pair(before_, [&](const Contact& contact) {
    if (!has_pair(touching, contact)) tell_exit(contact);
  });
  for_each_pair(touching,
                [&](const Contact& contact) { tell_touch(contact, !has_pair(before_, contact)); });
  before_ = std::move(touching);
}

void ContactReporter::tell_exit(const Contact& contact) const {
  if (kind_ != Kind::Trigger) return;
  tell_both(contact, [](Component& told, const Object& other) { told.on_trigger_exit(other); });
}

void ContactReporter::tell_touch(const Contact& contact, bool is_new) const {
  if (kind_ == Kind::Trigger) {
    const auto callback = is_new ? &Component::on_trigger_enter : &Component::on_trigger_stay;
    tell_both(contact, [&](Component& told, const Object& other) { (told.*callback)(other); });
  } else if (is_new) {
    tell_both(contact, [&](Component& told, const Object& other) {
      told.on_collision({other, contact.point});
    });
  }
}

}  // namespace gloop
