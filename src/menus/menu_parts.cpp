/*
 * Makes the pieces that the menu scenes share: popups, the music toggle, bubbles in the background
 * and idle motions. A popup is dressed first and gets its cross afterwards, because the cross is
 * placed by the panel that dress_popup() adds.
 */
#include "menus/menu_parts.h"

#include "kit/effects.h"
#include "shell/music.h"

namespace gloop {

Prop dress_popup(Prop popup, Sprite panel, int order) {
  constexpr Rect kFarBeyondTheView{-40, -40, 40, 40};  // it covers the view while the popup grows
  popup.with<Plate>(kFarBeyondTheView, rgb(0x5a35c4).with_alpha(0.45f), order).with<Blocker>();
  popup.spawn("Panel").picture(panel, order + 1);
  return popup;
}

// The corner comes from the bounds of the panel's picture, so panels of different sizes need no
// numbers of their own. The child "Panel" must exist and stay unscaled and at the popup's origin
// for the cross to fit.
Prop add_close_button(Prop popup, std::string name, int order) {
  const Rect panel = popup.child("Panel").sprite().picture().bounds();
  return popup.spawn(std::move(name))
      .picture(kMenuArt("buttons/close"), order)
      .at({panel.right - 0.2f, panel.top - 0.2f})
      .scaled(1.15f);
}

Prop spawn_music_toggle(Vec2 position, int order) {
  const Sprite on = kMenuArt("buttons/music_on");
  Prop toggle = spawn("MusicToggle").picture(on, order).at(position).scaled(kTopButtonScale);
  // The pictures are in the order off, on, so that 0 and 1 can pick them.
  toggle.add<Soundcontroller>().SoundsSP = {kMenuArt("buttons/music_off"), on};
  return make_button(toggle, toggle, "Soundmethod");
}

void spawn_rising_bubbles(int order) {
  const ParticleStyle bubbles{.pictures = {kMenuArt("bubble"), kMenuArt("sparkle")},
                              .burst = 8,
                              .rate = 2.5f,
                              .loop = true,
                              .life = {3, 5},
                              .speed = {0.3f, 0.7f},
                              .spread = 40,
                              .area = {kView.width(), 4},
                              .size = {0.2f, 0.4f},
                              .end_size = 3};
  emit_from_start(spawn("Bubbles").at({0, -1}), bubbles, order);
}

void Idle::on_frame() {
  constexpr float kPeriod = 1.6f;
  time_ += kRealFrameTime;
  const float wave = std::sin(2 * kPi * time_ / kPeriod);
  // The pose is set outright from the wave and never added to, so the motion cannot drift;
  // whatever else writes the same part of the pose is overwritten in the next frame.
  Pose& pose = object().sprite().pose;
  switch (kind_) {
    case Breathe:
      pose.scale = Vec2{1, 1} * (1 + 0.05f * wave);
      break;
    case Squish:
      pose.scale = {1 + 0.035f * wave, 1 - 0.05f * wave};
      break;
    case Sway:
      pose.angle = 1.5f * wave;
      break;
    // On the ground the picture is squashed to 1.1 by 0.84; at the top, 0.45 up, it is stretched
    // to 0.94 by 1.08. This case declares a variable without braces, so it has to stay last or get
    // braces.
    case Hop:
      const float height = std::abs(wave);
      pose.offset.y = 0.45f * height;
      pose.scale = {1.1f - 0.16f * height, 0.84f + 0.24f * height};
      break;
  }
}

}  // namespace gloop
