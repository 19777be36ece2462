#pragma once

#include <string>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "engine/motion/clip.h"

namespace gloop {

// Nothing that is touched is smaller than this, however thin it is drawn.
inline constexpr float kSmallestTouch = 0.9f;

// An Object with chainable set-up calls, for the functions that build scenes:
//
//   Prop jug = spawn("WaterJug").picture(art("jug"), 5).at({7, 0}).touch_box().with<DragBorax>();
class Prop : public Object {
 public:
  Prop() = default;
  Prop(const Object& object) : Object(object) {}  // NOLINT(google-explicit-constructor)

  // A new last child.
  Prop spawn(std::string name) const;

  // The local placement.
  Prop at(Vec3 position) const;
  Prop turned(float angle) const;
  Prop scaled(float scale) const { return scaled(scale, scale); }
  Prop scaled(float x, float y) const;
  Prop under(const Object& parent) const;
  Prop tagged(std::string tag) const;
  Prop inactive() const;
  // Takes it out of play, to be copied: it stays inactive, and its copies are active.
  Prop as_template() const;

  // Sets the picture, and adds the SpriteRenderer if there is none.
  Prop picture(Sprite picture, int order = 0) const;
  Prop text(std::string text, TextStyle style = {}, int order = 0) const;
  // These act on the object's first Drawable.
  Prop hidden() const;
  Prop faded(float alpha) const;
  Prop tinted(Color color) const;
  Prop masked(Masking masking) const;

  // A box collider as large as the picture, and at least kSmallestTouch each way.
  Prop touch_box() const;
  Prop box(Vec2 size, Vec2 centre = {}) const;
  // A drop zone: a trigger box, and the kinematic body that makes contacts happen.
  Prop trigger(Vec2 size, Vec2 centre = {}) const;

  Prop sound(Sound sound) const;
  Prop looping_sound(Sound sound) const;
  Prop emits(ParticleStyle style, int order = 0) const;
  // Adds the clip to the object's ClipPlayer.
  Prop clip(Clip clip) const;

  template <class T, class... Args>
  Prop with(Args&&... args) const {
    add<T>(std::forward<Args>(args)...);
    return *this;
  }
  // Switches off the components of these classes.
  template <class... T>
  Prop off() const {
    (get<T>().disable(), ...);
    return *this;
  }
};

// A new object at the root of the scene.
Prop spawn(std::string name);
// The scene's root for what stays put in the view when the camera moves; made on first use.
Prop overlay();

}  // namespace gloop
