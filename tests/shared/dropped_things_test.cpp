#include <fmt/format.h>

#include "drive/survey.h"
#include "routes/support/child.h"
#include "shared/drag_base.h"
#include "slime_recipes/popit/popit.h"

namespace gloop {
namespace {

// How much of the view takes a press to the object, in square units.
float reachable_area(const Object& object) {
  constexpr float kStep = 0.1f;
  const Rect area = press_area(object).value_or(Rect{});
  int hits = 0;
  for (float x = area.left + kStep / 2; x < area.right; x += kStep) {
    for (float y = area.bottom + kStep / 2; y < area.top; y += kStep) {
      hits += object_pressed_at({x, y}) == object;
    }
  }
  return static_cast<float>(hits) * kStep * kStep;
}

// Beyond the edges and corners of the view, and every button and list entry.
std::vector<Vec2> awkward_places() {
  std::vector<Vec2> places;
  for (const float x : {-6.0f, 0.0f, 6.0f}) {
    for (const float y : {-5.0f, 0.0f, 5.0f}) places.push_back({x, y});
  }
  std::erase(places, Vec2{});
  for (const Object& object : touchable_objects()) {
    if (!object.has<DragBase>()) places.push_back(view_centre(object));
  }
  return places;
}

// A thing that does not go back by itself, and the steps that bring it out.
struct LooseThing {
  const char* scene;
  const char* name;
  void (*bring_out)(Child&) = [](Child&) {};
};

void pull_out_eyes(Child& child) {
  child.wait(2.6f);
  const Vec2 tile = view_centre(child.grab("offer eyes"));
  child.move_to(tile + Vec2{1.5f, 0});
  child.release();
}

const LooseThing kLooseThings[] = {
    {"Mixing2", "water", [](Child& child) { child.tap("tissue-1"); }},
    {"Mixing2", "salt",
     [](Child& child) {
       child.tap("tissue-1");
       child.wait(2);
       for (const char* before : {"water", "BakingSoda"}) child.drag(before, "frypan");
     }},
    {"Mixing2", "Spoon",
     [](Child& child) {
       child.tap("tissue-1");
       child.wait(2);
       for (const char* before : {"water", "BakingSoda", "salt", "Shaving", "paste"})
         child.drag(before, "frypan");
     }},
    {"FlavMixing", "Flav", [](Child& child) { child.tap("Flavour1"); }},
    {"Cooking", "OilBottle"},
    {"Cooking", "bowlOnion", [](Child& child) { child.drag("OilBottle", "frypan"); }},
    {"PopSlime", "HandSlime",
     [](Child& child) {
       child.wait(2);
       for (const char* bowl : {"bowl0", "bowl1", "bowl2", "bowl3"}) child.drag("SlimePot", bowl);
       for (int bowl = 0; bowl < kPopBowls; ++bowl) {
         child.drag(kPopColours.at(bowl).name, fmt::format("bowl{}", bowl));
         child.wait(2);
       }
     }},
    {"Dotsplaying", "ladybird"},
    {"UnicornDecoration", "loose eyes copy", pull_out_eyes},
};

// Drags the thing in one jump, so that it meets nothing on the way, until its middle is at the
// place or the finger at the edge of the view. `grip` is where it is held, in shares of its size.
void leave_at(Child& child, const Object& thing, Vec2 place, Vec2 grip) {
  const Rect area = press_area(thing).value();
  const Vec2 offset{area.width() * grip.x, area.height() * grip.y};
  if (object_pressed_at(area.centre() + offset) != thing) return;
  child.down(0, area.centre() + offset);
  child.wait_frames(2);
  child.move(0, kView.clamp(place + offset).xy());
  child.wait_frames(2);
  child.up(0);
  child.wait(0.5f);
}

TEST(DroppedThings, CanBePickedUpAgainWhereverTheyAreLeft) {
  constexpr float kFingertip = 0.25f;  // square units
  for (const LooseThing& loose : kLooseThings) {
    std::optional<Child> child;
    Object thing;
    const auto start_over = [&] {
      loose.bring_out(child.emplace(Trial{loose.scene}));
      child->press_anywhere();
      thing = child->wait_for(loose.name);
      child->wait(2);
    };
    start_over();
    const float wanted = std::min(kFingertip, reachable_area(thing) * 0.8f);

    for (const Vec2 place : awkward_places()) {
      for (const Vec2 grip : {Vec2{}, {-0.4f, -0.4f}, {-0.4f, 0.4f}, {0.4f, -0.4f}, {0.4f, 0.4f}}) {
        leave_at(*child, thing, place, grip);
        const bool used_up = !thing || !thing.has<DragBase>();
        const float left = used_up ? 0 : reachable_area(thing);
        EXPECT_TRUE(used_up || left >= wanted) << fmt::format(
            "{} keeps {:.2f} square units at ({}, {})", loose.name, left, place.x, place.y);
        if (left < wanted) start_over();
      }
    }
  }
}

}  // namespace
}  // namespace gloop
