/*
 * Makes the slime stick to a racket that touches it, and throws splashes on the table. A contact
 * is sorted by its tag, and a match sets MagnetRect and switches the collider off before the scene
 * decides how the racket looks.
 */
#include "shared/slime_collision.h"

#include "shell/game_manager.h"

namespace gloop {
namespace {

constexpr Rect kSplashArea{-2.25f, -1.08f, 3.15f, 1.61f};

Object throw_splash(const Object& original) {
  const float x = random_float(kSplashArea.left, kSplashArea.right);
  const float y = random_float(kSplashArea.bottom, kSplashArea.top);
  const Object splash = original.copy_at({x, y});
  splash.scale_to({1, 1}, 0.4f);
  splash.turn_to(180, 0.4f);
  // Waits half a second and fades for another half, so it is invisible just as it is destroyed.
  splash.fade_to(0, 0.5f).delay(0.5f);
  splash.destroy_after(1);
  return splash;
}

}  // namespace

void SLimeCollision::on_trigger_enter(Object other) {
  // Plays on any contact, as the tags are tested after it.
  find("stretch").audio().play();
  const bool first = other.tag() == "Magnet1";
  if (!first && other.tag() != "Magnet2") return;

  game().MagnetRect = true;
  object().collider().disable();
  if (first) {
    dress_first(other);
  } else if (!in_sugar_play()) {
    show_slime_on_magnets(false, true);
  }
}

void SLimeCollision::dress_first(const Object& racket) const {
  if (!in_candy_play() && !in_oven_play()) return show_slime_on_magnets(true, false);
  find("slime-on-table").scale_to({1, 1}, 0);
  // at() throws if Eadblecolor is no index of the list.
  racket.sprite().set(in_candy_play() ? RacketOreoSps.at(game().Eadblecolor) : RacketSps.at(0));
}

void SplashInstans::SplashGenerate() const { throw_splash(Splash); }

void SplashInstans::SplashGenerate1() const {
  // Tints the returned copy, so the template stays white.
  throw_splash(Splash1).sprite().color = Alcolors.at(game().Eadblecolor);
}

}  // namespace gloop
