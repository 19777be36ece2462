/*
 * Shows the publisher's banner and interstitial pictures as layers over the scene. The calls that
 * concern the banner only change stored state, and refresh_banner() then rebuilds the layer from
 * it, so they may come in any order. An interstitial is built once per request, and its cross
 * destroys it.
 */
#include "engine/services/ads.h"

#include "engine/core/scene.h"
#include "engine/services/popup.h"
#include "engine/services/settings.h"

namespace gloop {
namespace {

constexpr Vec2 kBannerRoom{4.8f, 0.75f};
constexpr Vec2 kInterstitialRoom{8.2f, 5.2f};

// A misnamed ad picture must not cut short the step of the scene that asked for it.
Sprite ad_picture(const std::string& name) {
  try {
    return name.empty() ? Sprite() : Sprite(name);
  } catch (const StepFailure& failure) {
    log_error(failure.what());
    return {};
  }
}

}  // namespace

void Ads::initialise() {
  // Later calls only add to the count. A banner asked for before the first call appears here.
  if (++times_initialised_ == 1) refresh_banner();
}

void Ads::set_banner_alignment(int flags) {
  banner_alignment_ = flags;
  refresh_banner();
}

void Ads::show_banner() {
  banner_shown_ = true;
  refresh_banner();
}

void Ads::hide_banner() {
  banner_shown_ = false;
  refresh_banner();
}

void Ads::refresh_banner() {
  // The old layer goes first, so that a new alignment or a repeated show_banner() never leaves two
  // banners. The early returns below then leave none.
  if (banner_) banner_.deactivate();
  banner_.destroy();
  banner_ = {};
  if (!banner_shown_ || times_initialised_ == 0) return;
  const Sprite picture = ad_picture(settings().banner_picture);
  if (!picture) return;

  const Prop banner = popup::spawn_layer("Ad banner");
  const Vec2 size = popup::add_fitted_picture(banner, picture, kBannerRoom, popup::kBannerOrder);
  // The centre lies half a touch size inside the edge. Only the kTop bit is looked at: the default
  // flags, 32 | 2 = 34, have no 8 in them, so the banner goes to -y.
  const float y = kView.top - kSmallestTouch / 2;
  banner.at({0, (banner_alignment_ & kTop) != 0 ? y : -y});
  popup::add_cross(banner, {(size.x + kSmallestTouch) / 2, 0}, popup::kBannerOrder,
                   [this] { hide_banner(); });
  banner_ = banner;
}

bool Ads::interstitial_ready() const {
  // Not ready while an earlier interstitial is still up. Nothing resets `interstitial_` when the
  // cross is pressed, so this relies on the handle testing false once its layer is gone.
  return times_initialised_ > 0 && !interstitial_ && ad_picture(settings().interstitial_picture);
}

void Ads::show_interstitial() {
  if (!interstitial_ready()) return;
  const Prop layer = popup::spawn_veiled_layer("Interstitial ad");
  // Needs no ad_picture() here, since interstitial_ready() has just loaded the same name without a
  // failure.
  const Sprite picture(settings().interstitial_picture);
  const Vec2 size = popup::add_fitted_picture(layer, picture, kInterstitialRoom, popup::kCardOrder);
  popup::add_cross(layer, size / 2, popup::kCardOrder + 1, [layer] { layer.destroy(); });
  interstitial_ = layer;
}

Ads& ads() { return run_state<Ads>(); }

}  // namespace gloop
