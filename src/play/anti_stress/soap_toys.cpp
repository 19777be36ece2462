// The bar of soap, the bubble machine and the bubble wrap.

#include "engine/mesh/mesh_renderer.h"
#include "engine/physics/physics_2d.h"
#include "engine/widgets/widgets.h"
#include "kit/kit.h"
#include "play/anti_stress/bubble_wrap.h"
#include "play/anti_stress/soap_bubbles.h"
#include "play/anti_stress/soap_raycast.h"
#include "play/anti_stress/toys.h"
#include "play/meshes/rounded_cube.h"

namespace gloop {
namespace {

// A source for each of the sounds `stem`1, `stem`2, ...
std::vector<Object> add_sounds(const Prop& toy, const std::string& stem, int count) {
  // Numbering starts at 1: "shaving_" with a count of 3 gives shaving_1 to shaving_3.
  std::vector<Object> sources;
  for (int i = 1; i <= count; ++i) {
    const std::string name = stem + std::to_string(i);
    sources.push_back(toy.spawn(name).sound(kToyArt.sound(name)));
  }
  return sources;
}

// Where shavings come off the bar, a groove stays and slowly fills again. Lengths are cells.
class SoapGrooves : public Touchable {
 public:
  explicit SoapGrooves(Object knife) : knife_(knife) {}

  // A copy of the uncut shape, taken before any groove is made. The vertices keep their order, so
  // index i means the same point here and in the mesh.
  void on_start() override { whole_ = object().get<MeshRenderer>().mesh.vertices; }

  void on_frame() override {
    const SoapRaycast& knife = knife_.get<SoapRaycast>();
    const std::optional<RayHit> cut = knife.cutting() ? raycast(pointer().position) : std::nullopt;
    // In the bar's own space, where one unit is a cell, so the groove follows the bar's lean and
    // scale.
    const Vec2 to = cut ? object().placement().local_point(cut->point).xy() : Vec2{};
    // On the first frame of a cut there is no earlier point, so the stroke has no length and
    // leaves a round dent. Forgetting the point when the cut stops keeps two separate strokes from
    // being joined by a groove.
    const Vec2 from = last_cut_.value_or(to);
    last_cut_ = cut ? std::optional(to) : std::nullopt;
    cut ? object().audio().play_if_silent() : object().audio().stop();

    Mesh& mesh = object().get<MeshRenderer>().mesh;
    for (std::size_t i = 0; i < whole_.size(); ++i) {
      float& z = mesh.vertices[i].z;
      // A larger z lies deeper, away from the camera. Healing stops at the uncut surface, and the
      // deeper of the old and new groove wins, so rubbing one place again does not dig past
      // kDepth. A full groove from z = 0 takes 2.2 / 0.002 = 1100 frames to fill.
      z = std::max(whole_[i].z, z - kHealing);
      if (cut) z = std::max(z, groove_floor(whole_[i].xy(), from, to));
    }
    mesh.recalculate_normals();
  }

 private:
  static constexpr float kDepth = 2.2f;
  static constexpr float kHalfWidth = 3.6f;
  static constexpr float kHealing = 0.002f;  // a frame

  // The z to which a stroke presses a point, by its distance from the nearest place on the line
  // between the two ends. On the line it is 2.2; 1.8 cells off, half the half-width, it is 2.2 *
  // 0.75 * 0.75, about 1.24; from 3.6 cells on it is 0. Vertices already deeper, such as those at
  // the back, do not move.
  static float groove_floor(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 stroke = to - from;
    // A stroke without length would divide zero by zero.
    const float along = stroke == Vec2{}
                            ? 0
                            : std::clamp((point - from).dot(stroke) / stroke.dot(stroke), 0.f, 1.f);
    const Vec2 off = (point - from - stroke * along) / kHalfWidth;
    const float inside = std::max(0.0f, 1 - off.dot(off));
    return kDepth * inside * inside;
  }

  Object knife_;
  std::vector<Vec3> whole_;
  std::optional<Vec2> last_cut_;
};

// The emitter loops, so one play from SoapRaycast keeps shavings coming until it calls stop.
ParticleStyle shavings() {
  return {.pictures = {kToyArt("curl"), kToyArt("curl"), kToyArt("chip")},
          .colors = {rgb(0xffa9d4), rgb(0xffe98a), rgb(0x9cefdc), rgb(0xc9b2ff)},
          .burst = 3,
          .rate = 40,
          .loop = true,
          .life = {1.2f, 1.5f},
          .speed = {1, 3.5f},
          .spread = 170,
          .gravity = 10,
          .size = {0.7f, 1.3f},
          .spin = {-400, 400},
          .floor = -1.75f,
          .contacts = true};
}

// The opening clip scales the picture's pose, which leaves the object's own scale to the random
// size set in SoapBubble::on_start.
Prop soap_bubble() {
  const Prop bubble = spawn("SoapBubble").picture(kToyArt("bubble"), order::kItem);
  bubble.with<CircleCollider2D>(0.8f)
      .clip(Clip(0.6f).track(Channel::PoseScale, {{0, 0.2f}, {0.6f, 1}}, Ease::OutBack))
      .with<Wobble>()
      .emits({.pictures = {kFx("dot"), kFx("bubble"), kFx("sparkle")},
              .colors = {kWhite, rgb(0xffc2e2), rgb(0xfff3a8)},
              .burst = 16,
              .life = {0.35f, 0.7f},
              .speed = {2, 4.5f},
              .gravity = 4,
              .drag = 3,
              .size = {0.5f, 1}},
             order::kEffects);
  SoapBubble& flight = bubble.add<SoapBubble>();
  flight.upSpeed = 0.95f;
  flight.upSpeedFork = 0.25f;
  flight.sideMagnitude = 0.45f;
  flight.sideFrequency = 1.4f;
  // At 0.7 to 1.2 units a second, a bubble rises between 4.9 and 8.4 units in this time.
  flight.lifetime = 7;
  // One object plays all three parts, so a burst hides only the picture and the particles can
  // still show.
  flight.explodeParticles = flight.renderer = flight.collider = bubble;
  return bubble.as_template();
}

}  // namespace

void add_soap_toy(const Prop& toy) {
  toy.spawn("bg").picture(kToyArt("bath"), order::kBackdrop);
  toy.spawn("Dish")
      .at({0, -1.05f, -0.5f})
      .picture(kToyArt("dish"), order::kTable)
      .box({7, 0.5f}, {0, -0.3f});

  // It sits on the toy itself, because SoapGrooves is handed the toy as its knife and looks for
  // this component there.
  SoapRaycast& knife = toy.add<SoapRaycast>();
  knife.soapParticles = toy.spawn("Shavings").emits(shavings(), order::kItem + 1);
  knife.soapParticles.add<ParticleSound>().collisionSounds = add_sounds(toy, "shaving_", 3);

  // It leans back and aside to show its thickness, well behind the falling shavings.
  constexpr float kCell = 0.1f;
  const Prop stand = toy.spawn("Stand").at({0, 0.7f, 3});
  stand.set_local_rotation({5, 9, 0});
  // SoapRaycast cuts only what carries this tag.
  const Prop soap = stand.spawn("Soap").tagged("Soap");
  soap.with<MeshRenderer>(Surface{kToyArt("soap_skin"), 0.8f}, order::kItem);
  // Shifts the mesh back by half its size, so that the stand turns the bar about its middle.
  soap.at(soap.add<RoundedCube>(52, 34, 14, 7).size() * (-kCell / 2));
  soap.set_scale({kCell, kCell, kCell});
  soap.looping_sound(kToyArt.sound("carve")).with<SoapGrooves>(toy);
  guide(soap, Gesture::rub(stand.position().xy(), 1.2f));
}

void add_bubbles_toy(const Prop& toy) {
  toy.spawn("bg").picture(kToyArt("garden"), order::kBackdrop);
  const Prop nozzles = toy.spawn("Gun").at({0, 0.1f});
  SoapBubblesGun& gun = nozzles.add<SoapBubblesGun>();
  gun.soapBubblePrefab = soap_bubble();
  gun.rate = 2.5f;
  gun.popSounds = add_sounds(toy, "bubble_", 4);

  // A press sends up an extra bubble at once and leaves the gun's timer alone, so the regular one
  // every 0.4 seconds still comes.
  toy.spawn("Machine")
      .at({0, -0.8f})
      .picture(kToyArt("machine"), order::kContents)
      .clip(Clip(0.8f).looping().swing(Channel::PoseScaleY, 0.98f, 1.02f))
      .with<Button>([nozzles] { nozzles.get<SoapBubblesGun>().ShootBubble(); });
}

void add_wrap_toy(const Prop& toy, const Prop& refill_button) {
  constexpr std::array kRowColors{"pink", "yellow", "green", "blue", "purple"};
  constexpr Vec2 kPitch{0.95f, 0.84f};
  toy.spawn("bg").picture(kToyArt("cloth"), order::kBackdrop);

  const Prop sheet = toy.spawn("Wrap").at({0, 0.65f}).picture(kToyArt("sheet"), order::kTable);
  // The sounds go under the toy and not the sheet, since the refill hint below expects a collider
  // on every child of the sheet.
  sheet.add<BubbleWrapParent>().popSounds = add_sounds(toy, "wrap_", 5);
  for (int row = 0; row < std::ssize(kRowColors); ++row) {
    // Rows hold 7, 6, 7, 6 and 7 blisters, 33 in all. Each row is centred, so the long ones run
    // from x = -2.85 to 2.85 and the short ones from -2.375 to 2.375, half a pitch out of step.
    const int count = 7 - row % 2;
    for (int column = 0; column < count; ++column) {
      const Prop bubble = sheet.spawn("Blister");
      bubble.at({(column - (count - 1) / 2.0f) * kPitch.x, (2 - row) * kPitch.y})
          .picture(kToyArt("blister", kRowColors[row]), order::kItem)
          .clip(Clip(0.3f).track(Channel::PoseScale, {{0, 0.7f}, {0.3f, 1}}, Ease::OutBack))
          .with<CircleCollider2D>(0.46f)
          .with<BubbleWrap>(kToyArt("blister_popped", kRowColors[row]));
      // The blister at the very centre of the sheet carries the hint for all of them.
      if (row == 2 && column == 3) guide(bubble, Gesture::rub(bubble.position().xy(), 1.8f));
    }
  }

  refill_button.picture(kKit("replay"), order::kPanel).with<Button>(sheet, "Reset");
  // The hint to refill waits until no blister has its collider on, which is when there is nothing
  // left to pop.
  guide(refill_button, Gesture::tap(), [sheet] {
    const auto intact = [](const Object& bubble) { return bubble.get<Collider2D>().enabled(); };
    return std::ranges::none_of(sheet.children(), intact);
  });
}

}  // namespace gloop
