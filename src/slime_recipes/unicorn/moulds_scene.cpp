// The unicorn's body, head and tail are cast in moulds, and balloons bring the rest. What is
// finished gathers on a shelf of cloud.

#include "kit/kit.h"
#include "shared/drag.h"
#include "shared/raycast_check.h"
#include "shared/rub_pieces.h"
#include "shell/game_manager.h"
#include "slime_recipes/unicorn/balon_pop.h"
#include "slime_recipes/unicorn/mold_col.h"
#include "slime_recipes/unicorn/ray_cast_count.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_recipes/unicorn"};

// The camera stands back a little, so that the home button is clear of the shelf.
constexpr float kStandBack = 1.125f;
constexpr Vec2 kViewCentre{-0.2f, 0.1f};

constexpr Vec2 kTableCentre{0, -0.69f};
constexpr Vec2 kMouldWaits{-10, -0.69f};  // beyond the reach of a jug held by its handle
constexpr int kFillingOrder = order::kMix;
constexpr int kBalloonOrder = order::kItem + 5;

// Tips the jug while it is over a mould.
class Tipping : public Component {
 public:
  void on_frame() override {
    constexpr float kPouringAngle = 50;
    const bool pours = !object().has<Drag>() && object().position().xy() == kJugPours;
    if (std::exchange(pours_, pours) != pours) object().turn_to(pours ? kPouringAngle : 0, 0.4f);
  }

 private:
  bool pours_ = false;
};

// Sparkles and squeaks under the finger for as long as it is getting somewhere.
class RubbingSparkle : public Component {
 public:
  void on_frame() override {
    constexpr int kAfterglow = 12;  // frames
    if (std::exchange(count_, game().CountRay) < game().CountRay) {
      frames_left_ = kAfterglow;
      object().set_position(pointer_in_world().xy());
      object().particles().play();
      object().audio().play_if_silent();
    } else if (frames_left_ > 0 && --frames_left_ == 0) {
      object().audio().pause();
    }
  }

 private:
  int count_ = std::numeric_limits<int>::max();
  int frames_left_ = 0;
};

Prop add_jug() {
  constexpr int kSlimeOrder = order::kItem - 1;
  const Prop jug = spawn("bowl").tagged("Tag1").at(kJugWaits).picture(art("jug"), order::kItem);
  jug.touch_box().with<Shadow>().with<Drag>().with<Tipping>();
  jug.spawn("inside")
      .picture(art("jug_inside"), kSlimeOrder - 1)
      .with<SpriteMask>(art("jug_inside"), kSlimeOrder, kSlimeOrder);
  add_stream(jug.spawn("spout").at({-0.8f, 0.75f}),
             {.flow = Flow::Thick, .color = rgb(0xff8fd0), .lands_at = -0.5f, .speed = 0.5f});
  jug.spawn("slime").picture(art("jug_slime"), kSlimeOrder).masked(Masking::InsideMasks);
  return jug;
}

struct MouldNames {
  const char* piece;
  const char* mould;
  const char* filling;
  const char* cast;
  const char* grid;
};

// Gives the grid. Its 49 pieces are about twice what the longest rub needs.
template <class Fill, class Rub>
Object add_mould(const MouldNames& names, Vec2 at) {
  constexpr float kCell = 0.42f;
  constexpr int kReach = 3;  // cells from the middle to each side

  const Prop mould =
      spawn(names.mould).at(at).picture(art("mould", names.piece), order::kVesselBack);
  mould.trigger({2.6f, 2.6f}).with<Fill>();
  mould.spawn(names.filling)
      .picture(art("filling", names.piece), kFillingOrder)
      .faded(0)
      .box({3.5f, 3.3f})
      .with<RaycastCheck>()
      .off<BoxCollider, RaycastCheck>();
  mould.spawn(names.cast).picture(art("cast", names.piece), order::kContents).faded(0);

  const Prop grid = mould.spawn(names.grid).with<Rub>().inactive();
  for (int row = -kReach; row <= kReach; ++row) {
    for (int column = -kReach; column <= kReach; ++column) {
      add_rub_piece(grid, Vec2{static_cast<float>(column), static_cast<float>(row)} * kCell, kCell);
    }
  }
  return grid;
}

template <class Pop>
Prop add_balloon(std::string name, std::string_view colour, float x) {
  const Prop balloon =
      spawn(std::move(name)).at({x, 7}).picture(art("balloon", colour), kBalloonOrder);
  balloon.box({2.2f, 2.6f}).sound(sfx("bubble_pop")).clip(pulse()).with<Pop>();
  return guide(balloon, Gesture::tap());
}

// The pivots of the feet end up close together, so their pictures stand out to the sides.
void add_foot(const Prop& balloon, std::string name, Vec2 on_body) {
  const float side = on_body.x > 0 ? 1 : -1;
  const Vec2 picture = Vec2{side * 1.1f, -0.82f} - on_body;
  balloon.spawn(std::move(name))
      .at(Vec2{side * 0.42f, 0.1f} - picture * 0.75f)
      .scaled(0.75f)
      .spawn("picture")
      .at(picture)
      .turned(side * -20)
      .picture(art("foot"), kBalloonOrder + 1);
}

struct SmallPart {
  const char* name;
  const char* picture;
  Vec2 size;  // of the picture in its slot; negative to mirror it
  Vec2 in_balloon;
};

// Fills a balloon, and puts a slot for each part on the shelf, from "icon-bg (first_slot)" on.
void add_small_parts(const Prop& balloon, std::initializer_list<SmallPart> parts, int first_slot,
                     float final_scale) {
  constexpr float kLargerInBalloon = 1.35f;
  int number = first_slot;
  for (const SmallPart& part : parts) {
    // The part lies on its side, and its picture is turned back upright.
    balloon.spawn(part.name)
        .at(part.in_balloon)
        .turned(kSlotAngle)
        .scaled(final_scale * kLargerInBalloon)
        .spawn("picture")
        .turned(-kSlotAngle)
        .scaled(part.size.x / final_scale, part.size.y / final_scale)
        .picture(art(part.picture), kBalloonOrder + 1);

    const Vec2 centre{1.05f + 0.9f * static_cast<float>(number - 3), 2.05f};
    const Vec2 landing = number == first_slot ? kFirstInSlot : kLaterInSlot;
    const Prop slot = spawn("icon-bg (" + std::to_string(number++) + ")").at(centre - landing);
    slot.spawn("ring").at(landing).picture(art("slot"), order::kTable);
  }
}

void add_balloons() {
  const Prop feet = add_balloon<BalonPop>("Ballon", "pink", 3.2f);
  add_foot(feet, "Foot1", kFirstFoot);
  add_foot(feet, "Foot2", kSecondFoot);
  add_small_parts(add_balloon<BalonPop1>("Ballon1", "yellow", -0.6f),
                  {{"Gli1", "wing", {-0.42f, 0.42f}, {-0.45f, 0.15f}},
                   {"Gli2", "wing", {0.42f, 0.42f}, {0.45f, 0.15f}}},
                  3, kWingScale);
  add_small_parts(add_balloon<BalonPop2>("Ballon2", "blue", 0.6f),
                  {{"Eye", "eyes", {0.38f, 0.38f}, {0, -0.45f}},
                   {"Ear", "ear", {0.6f, 0.6f}, {-0.4f, 0.35f}},
                   {"Unicorn", "horn", {0.55f, 0.55f}, {0.35f, 0.4f}}},
                  5, 1);
}

}  // namespace

void build_unicorn_moulds() {
  // These two are looked up in every frame of a rub, so they come before the dabs.
  spawn("DPM").at({0, -20}).with<SpriteMask>(art("dab"), kFillingOrder, kFillingOrder);
  spawn("ToppingParent");

  set_stage(art("workshop")).at(kViewCentre).scaled(kStandBack);
  camera().size *= kStandBack;
  camera().object().set_position({kViewCentre.x, kViewCentre.y, -10});
  spawn("card").at({-4.15f, -0.9f}).turned(6).picture(art("card"), order::kTable);

  UnicornHorseMaking& scene = add_controller<UnicornHorseMaking>();
  scene.Colideeerss = add_mould<MoldCol, RayCastCount>(
      {"body", "Mould0", "Image", "Image (1)", "Colide"}, kTableCentre);
  scene.Colide1 = add_mould<MoldCol1, RayCastCount1>(
      {"head", "Mould1", "ImageNew", "ImageNew (1)", "Colide1"}, kMouldWaits);
  scene.Colide2 = add_mould<MoldCol2, RayCastCount2>(
      {"tail", "Mould2", "ImageNew1", "ImageNew (2)", "Colide2"}, kMouldWaits - Vec2{4, 0});

  guide(add_jug(), Gesture::drag_to(kTableCentre));
  hint_hand("hand", kTableCentre, Gesture::rub(kTableCentre)).hidden();
  ParticleStyle glints = sparkle_burst();
  glints.burst = 3;
  spawn("Rubbing").emits(glints, order::kEffects).looping_sound(sfx("rub")).with<RubbingSparkle>();
  add_balloons();
  next_button("next", scene.object(), "Next");
}

}  // namespace gloop
