#pragma once

#include <optional>

#include "engine/core/object.h"

namespace gloop {

// Shows the banner and interstitial pictures that the settings name, over whatever scene is
// playing. Without them nothing shows. It sends nothing anywhere.
class Ads {
 public:
  // The flags of a banner alignment.
  static constexpr int kCentred = 2;
  static constexpr int kTop = 8;
  static constexpr int kBottom = 32;

  // What it has been told; empty until then.
  struct Consent {
    std::optional<bool> given;
    std::optional<bool> under_age;
    std::optional<bool> do_not_sell;
  };

  void set_consent(bool given) { consent_.given = given; }
  void set_under_age(bool under_age) { consent_.under_age = under_age; }
  void set_do_not_sell(bool do_not_sell) { consent_.do_not_sell = do_not_sell; }
  const Consent& consent() const { return consent_; }

  // No picture shows before the first call.
  void initialise();
  int times_initialised() const { return times_initialised_; }

  // The banner stays as it was left, across scene changes.
  void set_banner_alignment(int flags);
  void show_banner();
  void hide_banner();
  int banner_alignment() const { return banner_alignment_; }
  bool banner_shown() const { return banner_shown_; }  // asked for, with or without a picture

  bool interstitial_ready() const;
  // Covers the view until its cross is pressed.
  void show_interstitial();

 private:
  void refresh_banner();

  Consent consent_;
  int times_initialised_ = 0;
  int banner_alignment_ = kBottom | kCentred;
  bool banner_shown_ = false;
  Object banner_;
  Object interstitial_;
};

Ads& ads();

}  // namespace gloop
