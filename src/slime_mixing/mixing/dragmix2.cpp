/*
 * Turns the drag of an object into a pour or a stir, chosen by the object's name. Once an
 * ingredient is over the pan, begin_pour() takes it from the player and tilts it, and its task
 * then plays the stream, shows the layer and sends it off. The tasks form a chain: water wakes the
 * soda, the soda wakes the salt, MixingScript shakes the salt and wakes the foam, the foam wakes
 * the paste, and the paste brings in the spoon. The stirring methods share GameManager's Anim
 * flag, which records that a stir has begun.
 */
#include "slime_mixing/mixing/dragmix2.h"

#include "kit/pouring.h"
#include "shared/reach.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"
#include "slime_mixing/mixing/mixing_script.h"

namespace gloop {
namespace {

constexpr float kTiltTime = 0.5f;
constexpr float kPourTime = 3.5f;  // from the end of the tilt until the ingredient leaves
constexpr bool kRises = true;
constexpr bool kBobs = true;
// The water, soda, foam and paste layers, which must stay children 0 to 3 of the pan. "Mixing"
// comes next, as child 4, and would be wiped too if this were 5.
constexpr int kPanLayers = 4;
// Where a dropped ingredient can still be picked up, around the middle of the view.
constexpr Rect kReach{-4.5f, -2.9f, 4.5f, 2.9f};

// Only the alpha changes. The pouring picture and the stream are children of the standing object,
// which has to stay active to tilt and slide away.
void swap_pictures(std::string_view standing, std::string_view pouring) {
  find(standing).sprite().set_alpha(0);
  find(pouring).sprite().set_alpha(1);
}

// Fast at first, as a liquid runs over a flat pan.
void spread(std::string_view layer) { grow(find(layer)).ease(Ease::OutQuad); }

}  // namespace

// The salt's height of 1.24 is also the one to which MixingScript::Saltie() returns the shaker
// after each shake, so the two belong together.
const Dragmix2::Ingredient Dragmix2::kIngredients[] = {
    {"water", {-1.61f, 0.813f}, 80, &Dragmix2::Watertask, kRises},
    {"BakingSoda", {-1.07f, 1.74f}, 80, &Dragmix2::bakingcomp, kRises},
    {"salt", {-2.47f, 1.24f}, 180, &Dragmix2::SaltTask},
    {"Shaving", {-0.81f, 0.25f}, 53.69f, &Dragmix2::ShavingDone},
    {"paste", {-0.58f, 0.55f}, 92, &Dragmix2::pastedone},
    {"Flav", {0.86f, 0.26f}, 100, &Dragmix2::FlavDone, !kRises, kBobs},
};

Dragmix2::Dragmix2() : DragBase(Cursor::HiddenWhileHeld, {"frypan", "SpoonA"}) {
  handle("CornTask", &Dragmix2::CornTask);
  handle("CheeseTask", &Dragmix2::CheeseTask);
}

int Dragmix2::flavour() { return game().SquishyToy ? kSquishyToyFlavour : game().ColorVal; }

void Dragmix2::PlayEffetcs() {
  find("frypan").punch_scale({0.1f, 0.1f, 0.1f}, 0.2f, 1, 0.2f);
  zembra::click();
  find("Hit_03").particles().play();
}

// Each spoon is kept inside a box around its part of the pan. An empty result means that the
// object may go anywhere, and let_go() relies on that to decide what may be sent back.
std::optional<Rect> Dragmix2::limits() const {
  if (is("Spoon")) return Rect{-3.82f, -1.42f, -1.13f, 0.95f};
  if (is("SpoonA")) return Rect{-1.58f, -2.441f, 0.9f, 0.41f};
  if (is("SpoonB")) return Rect{-0.84f, -0.18f, 0.48f, 2.2f};
  return std::nullopt;
}

// "SpoonB" and "pan" are dealt with first because they need not be over the frying pan. The names
// in the table differ, so at most one row matches and one pour begins.
void Dragmix2::dragged() {
  if (is("SpoonB")) return grind();
  if (is("pan")) return serve_over_bowl();
  if (!over_pan()) return;
  if (is("Spoon")) stir_base();
  if (is("SpoonA")) stir_flavour();
  for (const Ingredient& ingredient : kIngredients) {
    if (!is(ingredient.name)) continue;
    if (ingredient.bobs) {
      keep_bobbing(object());
    } else {
      object().remove<ClipPlayer>();
    }
    begin_pour(ingredient);
  }
  pour_soup_ingredient();
}

void Dragmix2::let_go() {
  if (is("Spoon")) rest_base();
  if (is("SpoonA")) rest_flavour();
  if (is("SpoonB")) rest_grinder();
  // The finger may have left the view, and the step could not be finished without the ingredient.
  const Vec3 eye = camera().object().position().xy();
  // Clamped relative to the middle of the view, then shifted back. With the camera at x = 10, an
  // item dropped at 16 is 6 away, is clamped to 4.5 and ends at 14.5. The test below therefore
  // judges the clamped position.
  object().set_position(kReach.clamp(object().position() - eye) + eye);
  if (!limits() && out_of_reach(object())) go_back();
}

// Tests the object's pivot against the rectangle around the pan's picture, so a pivot over a
// corner of that rectangle counts as well.
bool Dragmix2::over_pan() const {
  return prop("frypan").sprite().bounds().contains(object().position());
}

// --- Pouring ---

void Dragmix2::begin_pour(const Ingredient& ingredient) {
  const Object item = object();
  take(item);
  zembra::click();
  item.move_to(ingredient.point, kTiltTime);
  item.turn_to(ingredient.tilt, kTiltTime).on_complete(this, ingredient.task);
  // The lift runs from 0.5 to 3.5 seconds after the pour begins. The ingredient leaves at 0.5 +
  // 3.5 = 4 seconds, so the lift has ended by then.
  if (ingredient.rises) item.move_y(1.27f, 3).delay(kTiltTime).ease(Ease::InOutBack);
}

// Returns the tween so that a task can hang the waking of the next ingredient on the end of the
// slide.
Tween Dragmix2::leave_after(float delay) {
  return object().move_x(8, 0.5f).delay(delay).on_start(this, &PlayEffetcs);
}

void Dragmix2::Watertask() {
  play_stream(find("M"));
  swap_pictures("water", "waterA");
  spread("waterlayer");
  leave_after(kPourTime).on_complete(this, &watercomo);
}

void Dragmix2::watercomo() { wake(find("BakingSoda")); }

void Dragmix2::bakingcomp() {
  play_stream(find("BP"));
  swap_pictures("BakingSoda", "BakingSoda1");
  spread("BakingLayer");
  leave_after(kPourTime).on_complete(this, &bakingcompA);
}

void Dragmix2::bakingcompA() { wake(find("salt")); }

// The shaker has no leave_after() here, because Saltie() moves it off and plays the pan's answer
// itself.
void Dragmix2::SaltTask() {
  MixingScript::Instance().Namak();
  find("SaltPart").particles().play();
}

void Dragmix2::ShavingDone() {
  find("SP").particles().play();
  find("spray").audio().play();
  swap_pictures("Shaving", "Shaving1");
  spread("ShavingLayer");
  leave_after(kPourTime).on_complete(this, &shavingcomppp);
}

void Dragmix2::shavingcomppp() {
  wake(find("paste"));
  find("spray").audio().pause();
}

void Dragmix2::pastedone() {
  find("PP").particles().play();
  find("Thick").audio().play();
  find("Cream").fade_to(1, 3);
  leave_after(kPourTime);
  // Nothing is left to wake, so the spoon comes in instead, as the tube leaves. The start of its
  // move also silences the pouring sound.
  find("Spoon").move_x(1.45f, 1).delay(kPourTime).ease(Ease::InOutBack).on_start(this, &pastecomp);
}

void Dragmix2::pastecomp() { find("Thick").audio().pause(); }

void Dragmix2::FlavDone() {
  play_stream(find("M", flavour()));
  grow(find("Color"), 2).delay(0.5f);
  leave_after(2.5f);
  // The same delay as the ingredient's, so that the spoon comes in while the ingredient goes out.
  prop("SpoonA").move_x(2.55f, 0.5f).delay(2.5f).ease(Ease::InOutBack);
}

// --- Stirring. A held spoon is put in place in every frame, so it stirs even while it rests. ---

void Dragmix2::stir_base() {
  const Object mix = find("Mixing");
  find("SaladS").audio().play_if_silent();
  mix.set_scale({1, 1, 1});
  start_look(mix);
  // Set by the first frame of the stir, so the layers are wiped once and later frames only keep
  // the mix turning. The flag has to be false when the stir begins, or the layers would stay.
  if (game().Anim) return;
  for (int layer = 0; layer < kPanLayers; ++layer) prop("frypan").child(layer).set_scale({});
  game().Anim = true;
}

void Dragmix2::rest_base() {
  stop_look(find("Mixing"));
  find("SaladS").audio().pause();
}

// The numbered mix takes the place of both the base mix and the poured colour. The squishy toy is
// stirred without the spoon's sound.
void Dragmix2::stir_flavour() {
  const Object mix = find("Animation", flavour());
  find("Mixing").destroy();
  find("Color").destroy();
  mix.set_scale({1, 1, 1});
  start_look(mix);
  if (!game().SquishyToy) find("SpoonSound").audio().play_if_silent();
  game().Anim = true;
}

void Dragmix2::rest_flavour() {
  stop_look(find("Animation", flavour()));
  find("SpoonSound").audio().pause();
}

}  // namespace gloop
