/*
 * Builds scene objects through chained calls: each step changes the object behind the handle and
 * returns the handle, so the next step works on the same object. A chain starts at one of the
 * spawn functions, which create the object in the current World's hierarchy. Order matters where a
 * step uses a component: the picture or text has to be there before the steps that fade, tint,
 * mask or hide it, and before the touch box is measured.
 */
#include "engine/core/prop.h"

#include "engine/core/world.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/sound/audio_source.h"

namespace gloop {

Prop spawn(std::string name) { return World::current().hierarchy.spawn(std::move(name), nullptr); }

// The look-up goes by name among active objects, so any other active object called "Overlay" would
// be returned as it is, without a Canvas being added.
Prop overlay() {
  if (const Object existing = find("Overlay")) return existing;
  const Prop root = spawn("Overlay").with<Canvas>();
  root.node().is_canvas = true;  // already while the scene is being built
  return root;
}

Prop Prop::spawn(std::string name) const {
  return World::current().hierarchy.spawn(std::move(name), &node());
}

Prop Prop::at(Vec3 position) const {
  set_local_position(position);
  return *this;
}

Prop Prop::turned(float angle) const {
  set_local_rotation({0, 0, angle});
  return *this;
}

Prop Prop::scaled(float x, float y) const {
  set_scale({x, y, 1});
  return *this;
}

// The local values are kept, so at(), turned() and scaled() give the same result before or after
// this call.
Prop Prop::under(const Object& parent) const {
  attach_to(parent);
  return *this;
}

Prop Prop::tagged(std::string tag) const {
  set_tag(std::move(tag));
  return *this;
}

Prop Prop::inactive() const {
  deactivate();
  return *this;
}

Prop Prop::as_template() const {
  node().is_template = true;
  return inactive();
}

// A second call reuses the renderer and replaces both picture and order; leaving out the order
// sets it back to 0.
Prop Prop::picture(Sprite picture, int order) const {
  SpriteRenderer& renderer = has<SpriteRenderer>() ? sprite() : add<SpriteRenderer>();
  renderer.set(picture);
  renderer.order = order;
  return *this;
}

Prop Prop::text(std::string text, TextStyle style, int order) const {
  return with<Label>(std::move(text), style, order);
}

Prop Prop::hidden() const { return off<Drawable>(); }

Prop Prop::faded(float alpha) const {
  get<Drawable>().color.a = alpha;
  return *this;
}

Prop Prop::tinted(Color color) const {
  get<Drawable>().color = color;
  return *this;
}

Prop Prop::masked(Masking masking) const {
  get<Drawable>().masking = masking;
  return *this;
}

// Fits the box to the picture and scale of this moment, so scaled() and under() belong before it
// in the chain.
Prop Prop::touch_box() const {
  const Rect area = sprite().picture().bounds();
  const Vec3 size = world_scale();
  // The box is in local units but the minimum holds in the world: at a world scale of 0.5 the
  // least local width is 0.9 / 0.5 = 1.8. A scale of 0 counts as 1 to keep the division valid.
  const auto least = [](float scale) {
    return kSmallestTouch / (scale != 0 ? std::abs(scale) : 1);
  };
  return box({std::max(area.width(), least(size.x)), std::max(area.height(), least(size.y))},
             area.centre());
}

Prop Prop::box(Vec2 size, Vec2 centre) const {
  return with<BoxCollider>(Vec3{size.x, size.y, 1}, Vec3(centre));
}

// A Body that is already there is kept, so one object can take several trigger boxes.
Prop Prop::trigger(Vec2 size, Vec2 centre) const {
  add<BoxCollider>(Vec3{size.x, size.y, 1}, Vec3(centre)).trigger = true;
  return has<Body>() ? *this : with<Body>();
}

Prop Prop::sound(Sound sound) const { return with<AudioSource>(sound); }
Prop Prop::looping_sound(Sound sound) const { return with<AudioSource>(sound, true); }

Prop Prop::emits(ParticleStyle style, int order) const {
  return with<Particles>(std::move(style), order);
}

// The first clip brings the ClipPlayer with it, and later ones join the same player.
Prop Prop::clip(Clip clip) const {
  (has<ClipPlayer>() ? clips() : add<ClipPlayer>()).add(std::move(clip));
  return *this;
}

}  // namespace gloop
