/*
 * Turns a Pour into particles and a sound, and makes the items and vessels that go with it. Water
 * and thick liquids become one ribbon drawn by Stream; the other kinds become loose grains, whose
 * style starts from the same falling() and is then changed. An item bobs until its collider goes
 * off, when StillWhenTaken stops it so that its spout holds still. Vessels rely on the sorting
 * orders: what they hold is drawn between their back and their front.
 */
#include "kit/pouring.h"

#include "kit/hints.h"
#include "kit/stage.h"

namespace gloop {
namespace {

// Blends the colour alone and keeps the alpha of `a`, so the edge of a translucent liquid is just
// as translucent.
Color mixed(Color a, Color b, float t) {
  return {blend(a.r, b.r, t), blend(a.g, b.g, t), blend(a.b, b.b, t), a.a};
}

// A liquid: its particles are drawn as one glossy ribbon, with ripples where it lands.
class Stream : public Particles {
 public:
  Stream(ParticleStyle look, int sorting_order, float width)
      : Particles(std::move(look), sorting_order), width_(width) {}

  void draw(Painter& painter) const override {
    // One stretch of ribbon needs two drops, and front() below needs a list that is not empty.
    if (particles().size() < 2) return;
    const Color liquid = style.colors.front();
    const Color edge = mixed(liquid, rgb(0x53307a), 0.28f);
    // The first particle stands for the head of the stream. With the floor at -0.5, the ripples
    // begin once it is below -0.3.
    if (particles().front().position.y < style.floor + 0.2f) ripples(painter, liquid, edge);
    // Painted from back to front: the edge, which shows 0.03 on either side at full girth, then
    // the liquid, then a narrow highlight shifted to one side.
    ribbon(painter, width_ + 0.06f, 0, edge);
    ribbon(painter, width_, 0, liquid);
    ribbon(painter, width_ * 0.3f, width_ * 0.2f, kWhite.with_alpha(0.7f));
  }

 private:
  void ribbon(Painter& painter, float width, float aside, Color paint) const {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    for (const Particle& drop : particles()) {
      const Vec2 along = drop.velocity.normalized();
      // The flight direction after a quarter turn, so that the ribbon's width lies square to its
      // path.
      const Vec2 across{along.y, -along.x};
      // It thins as it falls, and swells travel down it.
      const float born = static_cast<float>(game_time()) - drop.age;
      // `born` stays the same through a drop's life, so each swell moves along with its drop. A
      // new drop starts at 0.55 of the width, is full after 0.075 s, and thins to 0.7 by 0.75 s.
      const float girth = (1 + 0.1f * std::sin(born * 26)) * std::max(0.7f, 1 - 0.4f * drop.age) *
                          std::min(1.0f, 0.55f + 6 * drop.age);
      const auto first = static_cast<std::uint16_t>(vertices.size());
      for (const float side : {-0.5f, 0.5f}) {
        vertices.push_back({drop.position + across * ((aside + side * width) * girth),
                            {0.5f + side, 0.5f},
                            paint});
      }
      // The first drop has no pair of vertices before it to join. The second has first = 2 and
      // adds the triangles 0, 1, 2 and 1, 3, 2.
      if (first == 0) continue;
      for (const int corner : {-2, -1, 0, -1, 1, 0}) {
        indices.push_back(static_cast<std::uint16_t>(first + corner));
      }
    }
    painter.triangles(style.pictures.front(), vertices, indices);
  }

  void ripples(Painter& painter, Color liquid, Color edge) const {
    const Vec3 landing{particles().front().position.x, style.floor + 0.04f};
    const auto disc = [&](Sprite picture, float width, Color paint) {
      painter.quad(picture, Placement::of(landing, {}), Rect::around({}, {width, width * 0.45f}),
                   paint);
    };
    disc(blob_, width_ * 2.6f + 0.08f, edge);
    disc(blob_, width_ * 2.6f, liquid);
    // Two rings half a cycle apart: each grows and fades over 1 / 1.6 = 0.625 s, so one is halfway
    // when the other starts again.
    for (const double lag : {0.0, 0.5}) {
      const auto age = static_cast<float>(std::fmod(game_time() * 1.6 + lag, 1.0));
      disc(ring_, blend(0.4f, 1.4f, age), kWhite.with_alpha(0.8f * (1 - age)));
    }
  }

  float width_;
  Sprite blob_ = kFx("disc");
  Sprite ring_ = kFx("ring");
};

// Stops an item's bobbing while its collider is off.
class StillWhenTaken : public Component {
 public:
  void on_frame() override {
    const Collider* collider = object().try_get<Collider>();
    const bool taken = collider == nullptr || !collider->enabled();
    // Acts on a change alone, so the pose is not reset in every frame while the item waits or is
    // held.
    if (taken == taken_) return;
    taken_ = taken;
    ClipPlayer* clips = object().try_get<ClipPlayer>();
    // Another clip than the bob may be playing by now, and that one is left alone, pose included.
    if (clips != nullptr && clips->current() != kBob) return;
    if (clips != nullptr) clips->set_enabled(!taken);
    // The bob can be stopped halfway, so the offset it left is cleared and the picture sits at the
    // object's own place.
    object().sprite().pose = {};
  }

 private:
  bool taken_ = false;
};

// One drop a frame, all with the same speed and no spread, so that they follow each other along
// one path and can be joined into a ribbon.
ParticleStyle falling(const Pour& pour) {
  return {.pictures = {kFx("ribbon")},
          .colors = {pour.color},
          .rate = kFramesPerSecond,
          .duration = pour.time - 0.3f,  // the last of it is still in the air
          .life = {3},
          .speed = {pour.speed},
          .direction = pour.direction,
          .spread = 0,
          .gravity = pour.flow == Flow::Thick ? 4.0f : 9.0f,
          .fade = 0,
          .floor = pour.lands_at};
}

ParticleStyle grains(const Pour& pour) {
  ParticleStyle style = falling(pour);
  // Grains scatter around the speed asked for: 0.8 gives 0.48 to 1.12. Duration, life, direction
  // and floor stay as falling() set them.
  style.speed = {pour.speed * 0.6f, pour.speed * 1.4f};
  style.spread = 35;
  style.area = {0.14f, 0.08f};
  style.gravity = 6;
  style.spin = {-200, 200};
  if (pour.flow == Flow::Powder) {
    style.pictures = {kFx("grain")};
    style.rate = 170;
    style.size = {0.5f, 1.1f};
  } else if (pour.flow == Flow::Foam) {
    style.pictures = {kFx("foam")};
    style.rate = 40;
    style.spread = 15;
    style.size = {0.5f, 0.8f};
    style.end_size = 5;
  } else if (pour.flow == Flow::Glitter) {
    style.pictures = {kFx("sparkle"), kFx("grain"), kFx("grain")};
    style.colors = {pour.color, pour.color, mixed(pour.color, kWhite, 0.7f)};
    style.rate = 130;
    style.size = {0.45f, 0.9f};
  } else {
    // This is Flow::Bits, since add_stream() gives Water and Thick to Stream. The caller has to
    // fill `bits`, which is empty by default.
    style.pictures = pour.bits;
    style.rate = 12;
  }
  return style;
}

Sound sound_of(Flow flow) {
  // Indexed by the value of Flow, so the names must keep the order of that enum: Foam is 3 and
  // gives "pour_foam".
  constexpr const char* kSounds[] = {"pour_water", "pour_thick",   "pour_powder",
                                     "pour_foam",  "pour_glitter", "pour_beads"};
  return sfx(kSounds[static_cast<int>(flow)]);
}

}  // namespace

Prop add_stream(const Prop& spout, const Pour& pour, int order) {
  if (pour.flow == Flow::Water || pour.flow == Flow::Thick) {
    spout.add<Stream>(falling(pour), order, pour.flow == Flow::Thick ? 0.24f : 0.19f);
  } else {
    spout.emits(grains(pour), order);
  }
  return spout.sound(sound_of(pour.flow));
}

Prop bobbing_item(std::string name, Sprite picture, Vec3 at) {
  return spawn(std::move(name))
      .at(at)
      .picture(picture, order::kItem)
      .touch_box()
      .clip(bob())
      .with<StillWhenTaken>();
}

// Call it before the collider goes off: a bob that has already been stopped is not started again
// here.
void keep_bobbing(const Object& item) { item.remove<StillWhenTaken>(); }

void add_level(const Prop& item, std::string mask, float tilt, int order, float size) {
  // The two turns cancel out: with a tilt of 60 the level stands at -60 + 60 = 0 once the item is
  // tilted, so the mask below it moves straight down.
  const Prop level = item.spawn("level").turned(-tilt).scaled(size);
  level.spawn(std::move(mask)).with<SpriteMask>(kProps("level"), order, order);
}

Prop vessel(std::string name, Sprite back, Sprite front) {
  return spawn(std::move(name))
      .picture(back, order::kVesselBack)
      .with<SpriteRenderer>(front, order::kVesselFront);
}

Prop mixing_bowl(std::string name, std::string_view palette) {
  return vessel(std::move(name), kProps("bowl_back", palette), kProps("bowl_front", palette));
}

Prop add_layer(const Prop& vessel, std::string name, Sprite picture, Vec2 at) {
  // Every child of the vessel counts, not just layers: the first gets -20, the third -18. The
  // sixteenth would reach kMix.
  const int order = order::kContents + vessel.child_count();
  return vessel.spawn(std::move(name)).at(at).picture(picture, order).scaled(0);
}

}  // namespace gloop
