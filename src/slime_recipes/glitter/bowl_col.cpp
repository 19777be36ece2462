/*
 * Pours the items into the bowl as a chain in which the one just used calls in its successor. An
 * item that enters the trigger is sorted by its tag, held over the bowl by approach(), poured and
 * sent out. The colour bottle comes round through pour_colour(), with FlavColor as the index of
 * position, stream, layer and sprite; the later items share pour() and differ in their Ingredient.
 * find_objects() must have filled the object handles before the first item arrives.
 */
#include "slime_recipes/glitter/bowl_col.h"

#include <array>

#include "shared/drag_new1.h"
#include "shared/mixing_stop.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"
#include "slime_recipes/glitter/gli_script.h"

namespace gloop {
namespace {

// How an item is held over the bowl.
struct Approach {
  Vec2 point;
  std::optional<float> height;  // to which it rises while it pours
  float angle;
};

constexpr std::array<Approach, 4> kColours{{{{-2.66f, 0.49f}, 0.94f, 89.31f},
                                            {{-2.09f, 1.55f}, 2.01f, 89.31f},
                                            {{-2.09f, -0.03f}, 0.94f, 89.31f},
                                            {{-1.03f, 1.55f}, 0.94f, 89.31f}}};
constexpr Approach kJug{{-1.77f, 0.86f}, std::nullopt, 98.02f};
constexpr Approach kGlue{{-0.45f, 0.94f}, 1.55f, 69.83f};
constexpr Approach kScoop{{-1.7f, 0.94f}, 1.55f, 110.88f};
constexpr Approach kBorax{{-1.34f, 0.94f}, 1.55f, 69.83f};
constexpr Vec2 kBesideBowl{1.69f, 0};

// The steps overlap: the item arrives after 0.5 s and tilts until 1 s. Control returns then, so
// the caller starts the stream just as the two-second rise begins.
Sequence approach(Object item, Approach to) {
  take(item);
  item.move_to(to.point, 0.5f).ease(Ease::InOutBack);
  if (to.height) item.move_y(*to.height, 2).ease(Ease::InOutBack).delay(1);
  tilt_to(item, to.angle, 0.5f).delay(0.5f);
  co_await seconds(1);
}

}  // namespace

struct bowlcol::Ingredient {
  Approach held;
  Object layer;
  Ease growth;
  Object next;
  Vec2 next_waits;
};

Sequence bowlcol::find_objects() {
  co_await seconds(0.1f);
  const std::pair<Object*, const char*> wanted[] = {
      {&Mask, "Mask"},         {&Green, "Green"}, {&yellow, "Yellow"},    {&Blue, "Blue"},
      {&Red, "Red"},           {&Water, "water"}, {&Layer1, "Layer (1)"}, {&GlueL, "GlueL"},
      {&BoraxL, "BoraxL"},     {&Glue, "Glue"},   {&SpoonA, "SpoonA"},    {&Borax, "Borax"},
      {&Waterjug, "Waterjug"}, {&Spoon, "Spoon"}, {&Cap, "cap"},          {&Hitpart, "Hit_03"}};
  for (const auto& [field, name] : wanted) *field = find(name);
}

void bowlcol::on_trigger_enter(Object item) {
  const std::string& tag = item.tag();
  if (tag == "Tag1") run(pour_colour(item));
  // The braces fill an Ingredient in member order. The fourth entry is the item that hops in
  // afterwards, which makes the chain jug, glue, scoop, borax, spoon.
  if (tag == "Tag2") run(pour(item, {kJug, Water, Ease::Linear, Glue, kBesideBowl}));
  if (tag == "Tag3") run(pour(item, {kGlue, Layer1, Ease::InOutBack, SpoonA, {2, 0}}));
  if (tag == "Tag4") run(pour(item, {kScoop, GlueL, Ease::InOutBack, Borax, kBesideBowl}));
  if (tag == "Tag5") run(pour(item, {kBorax, BoraxL, Ease::InOutBack, Spoon, kBesideBowl}));
}

void bowlcol::drain() const { Mask.move_local_y(-1.87f, 4); }

Sequence bowlcol::pour_colour(Object bottle) {
  // A reference, so that the ++ further down also moves the count in game().
  int& colour = game().FlavColor;
  co_await approach(bottle, kColours.at(colour));

  drain();
  play_stream(find("P", colour));
  bottle.child(1).hide();
  grow(std::array{Green, yellow, Blue, Red}.at(colour)).ease(Ease::InOutBack);
  // These 3 s and the 1 s below add up to the 4 s of drain(), so the level has run down before
  // done() resets it.
  co_await seconds(3);

  Hitpart.particles().play();
  praise();
  send_out(bottle);
  co_await seconds(1);

  const Gliscript& scene = find_component<Gliscript>();
  // After green the count goes from 0 to 1 and the bottle comes back yellow; after red it goes
  // from 3 to 4 and the jug takes over.
  if (++colour == std::ssize(kColours)) {
    hop_to(Waterjug, scene.PSTS.at(0));
    co_return;
  }
  bottle.child(0).sprite().set(scene.Bottles.at(colour));
  done();
  bottle.move_to(scene.PSTS.at(0), 1).ease(Ease::InOutBack).delay(1);
  bottle.set_angle(0);
  Cap.show();
  co_await seconds(1);

  hand_out<DragNew1>(bottle);
}

// Both parameters are values, since the coroutine still uses them after on_trigger_enter() has
// returned.
Sequence bowlcol::pour(Object item, Ingredient ingredient) {
  const bool is_glue = item.tag() == "Tag3";
  co_await approach(item, ingredient.held);

  if (is_glue) drain();
  play_stream(item.child(0));
  grow(ingredient.layer).ease(ingredient.growth).delay(0.5f);
  send_out(item, 8, 1, Ease::OutQuad).delay(4);
  co_await seconds(4);

  is_glue ? zembra::fantastic() : Hitpart.particles().play();
  hop_to(ingredient.next, ingredient.next_waits);
}

// Answers the end event that add_bowl() names in its Stir.
void MixingStop::GliSpoon() {
  find("Spoon").destroy();
  find("Mixing").audio().stop();
  stop_look(object());
  const Object bowl = find("bowl");
  bowl.move_x(0, 1);
  bounce(bowl, 0.1f, 2);
  slide_in("next", 4, Ease::InOutBack);
  zembra::particles_1();
  zembra::amazing();
}

}  // namespace gloop
