/*
 * Runs the colour step in three stages: the pot fills the bowls in order, each bottle colours its
 * own bowl, and the hand kneads the colours in. PopColors::A holds the number of the bowl whose
 * turn it is, and only the pot moves it on. Bowls are recognised by name and colours by the names
 * in kPopColours, which also form the names of the puddles ("I") and mixes ("Ani").
 */
#include "slime_recipes/popit/colour_bowls.h"

#include "shared/drag_new1.h"
#include "shared/steps.h"
#include "shell/zembra.h"
#include "slime_recipes/popit/pop_colors.h"
#include "slime_recipes/popit/popit.h"

namespace gloop {
namespace {

constexpr float kPourTime = 3;

// Gives no number for anything that is not a bowl, so callers can ignore other contacts.
std::optional<int> bowl_number(const Object& object) {
  for (int number = 0; number < kPopBowls; ++number) {
    if (object.name() == "bowl" + std::to_string(number)) return number;
  }
  return std::nullopt;
}

void stop_kneading(const PopColour& colour) {
  find("MixSound").audio().pause();
  stop_look(find(colour.name + "Ani"));
}

}  // namespace

void BowlSlime::on_trigger_enter(Object other) {
  const int turn = find_component<PopColors>().A;
  // An empty optional never equals a number, so strangers are refused along with bowls out of
  // turn.
  if (bowl_number(other) == turn) run(pour(other, turn));
}

Sequence BowlSlime::pour(Object bowl, int number) {
  const Object pot = object();
  zembra::hit(bowl);
  zembra::click();
  take(pot);
  bowl.collider().disable();
  hop_and_tilt(pot, PStsBowl.at(number), kTilt);
  co_await seconds(1);

  find("SlimeSound").audio().play_if_silent();
  find("Layer").show();
  // The slime in the bowl and the mask in the pot change over the same kPourTime, linearly, so one
  // fills at the pace at which the other empties.
  bowl.child(0).scale_to({0.5f, 0.5f}, kPourTime).ease(Ease::Linear);
  find("Mask").move_local_to(PStsMask.at(number), kPourTime).ease(Ease::Linear);
  co_await seconds(kPourTime);

  find("Layer").hide();
  tilt_to(pot, 0);
  hop_to(pot, OriPST, 0.5f);
  bounce(bowl, 0.1f);
  praise();
  co_await seconds(1);

  // The turn stops at the last bowl instead of passing it, since A also serves as an index into
  // the bowls.
  if (int& turn = find_component<PopColors>().A; turn < kPopBowls - 1) {
    hand_out<DragNew1>(pot);
    ++turn;
  } else {
    co_await make_way_for_colours();
  }
}

Sequence BowlSlime::make_way_for_colours() {
  log("A");
  send_out(object(), 7);
  open_pop_bowls();
  for (const Object& bottle : Items) {
    // The wait comes first, so the four bottles start to fall at 0.5, 1, 1.5 and 2 s.
    co_await seconds(0.5f);
    bottle.move_y(0.53f, 1).ease(Ease::OutBounce);
  }
}

void ColorCol::on_trigger_enter(Object other) {
  const std::optional<int> bowl = bowl_number(other);
  // The optional is tested before it is read; a bottle over another colour's bowl does nothing.
  if (bowl && kPopColours.at(*bowl).name == object().name()) run(pour(other, *bowl));
}

Sequence ColorCol::pour(Object bowl, int number) {
  const Object bottle = object();
  const PopColour& colour = kPopColours.at(number);
  // Marked as soon as the pour begins, not when it ends.
  find_component<PopColors>().coloured(number) = true;
  take(bottle);
  bowl.collider().disable();
  hop_and_tilt(bottle, {colour.bottle_x, 0.23f}, 132.34f);
  co_await seconds(1);

  play_stream(bottle.child(0));
  grow(find(colour.name + "I"), kPourTime);
  co_await seconds(kPourTime);

  bottle.child(0).audio().stop();
  bounce(bowl, 0.1f);
  zembra::hit(bowl);
  send_out(bottle);
}

void HandCol::on_trigger_stay(Object other) {
  const std::optional<int> bowl = bowl_number(other);
  if (!bowl) return;
  const std::string& colour = kPopColours.at(*bowl).name;
  const Object mix = find(colour + "Ani");
  // Contact is reported repeatedly, so the sound is started only when silent.
  find("MixSound").audio().play_if_silent();
  mix.show();
  start_look(mix);
  find(colour + "I").fade_to(0, 2);
}

void HandCol::on_trigger_exit(Object other) {
  if (const std::optional<int> bowl = bowl_number(other)) stop_kneading(kPopColours.at(*bowl));
}

void HandCol::rest() {
  // Goes through all colours because it is not told which bowl the hand was over.
  for (const PopColour& colour : kPopColours) stop_kneading(colour);
}

// DragNew1 also moves the pot and the bottles, which have no HandCol, so a missing one is normal.
void DragNew1::set_kneading(bool kneading) const {
  HandCol* hand = object().try_get<HandCol>();
  if (hand == nullptr) return;
  hand->set_enabled(kneading);
  // Stops the sound and the mixes at once when the hand is let go over a bowl.
  if (!kneading) hand->rest();
}

}  // namespace gloop
