// The slime under the fingers, its list of kinds, and a jelly ball to throw about.

#include "engine/physics/mesh_collider.h"
#include "engine/widgets/widgets.h"
#include "kit/kit.h"
#include "play/anti_stress/jellyfier.h"
#include "play/anti_stress/raycaster.h"
#include "play/anti_stress/slime_manager.h"
#include "play/anti_stress/toys.h"
#include "play/meshes/cube_sphere.h"

namespace gloop {
namespace {

// The jelly ball's room: the table, and a wall before the buttons on either side. It has no roof.
// Its floor is level with the foot of the plate, above the row of toy buttons.
constexpr Rect kBallRoom{-3.55f, -1.2f, 3.35f, 8};
// The list's buttons are a little smaller than a tile, for room at the list's ends.
constexpr float kSlimeTile = 0.9f;

std::vector<Slime> slimes() {
  const auto slime = [](const char* name, float gloss, float bounce, float stiffness,
                        JellyPress press, Sound loop, const char* release) {
    return Slime{kToyArt("slime_icon", name),
                 {kToyArt("slime_skin", name), gloss},
                 bounce,
                 stiffness,
                 press.pressure,
                 press.targetElevation,
                 press.follow,
                 press.maxFollow,
                 press.aoe,
                 press.sum,
                 loop,
                 sfx(release)};
  };
  // clang-format off
  return {
      //                 gloss  bounce stiffness  pressure elevation follow limit  aoe   sum
      slime("glitter",    1,     70,    5,        {2.0f,   0.034f,   0.06f, 0.1f,  5,    0.04f},
            sfx("knead"), "plop"),
      slime("mermaid",    1,     120,   3,        {6.0f,   0.030f,   0.06f, 0.1f,  4.4f, 0.09f},
            sfx("stir_water"), "boing"),
      slime("beads",      0.7f,  60,    9,        {0.8f,   0.036f,   0,     0,     6,    0.015f},
            kToyArt.sound("crunchy"), "crunch"),
      slime("galaxy",     1,     40,    3.5f,     {2.0f,   0.034f,   0.04f, 0.1f,  5,    0.07f},
            kToyArt.sound("twinkly"), "sparkle"),
      slime("watermelon", 0.9f,  90,    6,        {2.2f,   0.030f,   0.1f,  0.15f, 5.4f, 0.03f},
            sfx("stir"), "squish_2"),
      slime("honey",      1,     12,    8,        {0.5f,   0.036f,   0.01f, 0.05f, 5.4f, 0.02f},
            sfx("stretch"), "pop"),
      slime("rainbow",    0.6f,  22,    10,       {0.7f,   0.040f,   0,     0,     6,    0.02f},
            sfx("pipe_cream"), "poke"),
  };
  // clang-format on
}

// A ball that has sagged into a soft heap, with lobes down its sides and folds across its front.
Mesh heap(int cells) {
  Mesh mesh = cube_sphere(cells, 1);
  for (Vec3& vertex : mesh.vertices) {
    const auto [x, y, z] = vertex;
    const float lobes =
        1 + 0.011f * (1 - z * z) * (1 - y) * (1.1f + y) * std::cos(9 * std::atan2(x, y));
    const float folds = 1 + 0.035f * std::sin(9 * y + 2.5f * std::sin(3 * x) - 2 * x);
    vertex = {2.7f * x * (1 - 0.14f * y) * lobes, (2.05f * y + 0.3f * y * y) * lobes,
              1.5f * z * folds};
  }
  mesh.recalculate_normals();
  mesh.project_texture(0.15f);
  return mesh;
}

class Bump : public Component {
 public:
  void on_collision(const Collision& /*collision*/) override { object().audio().play(); }
};

// A finger can carry the ball into a wall, from where it might be squeezed out on the far side.
class StayInRoom : public Component {
 public:
  void on_physics_step() override {
    const Vec3 at = object().local_position();
    if (kBallRoom.contains(at.xy())) return;
    constexpr float kClear = 0.7f;  // a little more than the ball's radius
    object().set_local_position(
        {std::clamp(at.x, kBallRoom.left + kClear, kBallRoom.right - kClear),
         std::clamp(at.y, kBallRoom.bottom + kClear, kBallRoom.top), at.z});
  }
};

// It rolls in front of the slime.
void add_jelly_ball(const Prop& toy) {
  constexpr float kSize = 0.42f, kRadius = 1.6f, kWall = 20;
  const Prop ball = toy.spawn("JellyBall").at({-2.7f, 1, -3});
  ball.set_scale({kSize, kSize, kSize});
  ball.with<MeshRenderer>(Surface{kToyArt("ball_skin")}, order::kItem + 1)
      .with<CubeSphere>(10, kRadius)
      .sound(sfx("plop"))
      .with<Bump>()
      .with<StayInRoom>();
  ball.add<Jellyfier>().controllable = true;
  Body& body = ball.add<Body>();
  body.kinematic = false;
  body.bounce = 0.55f;

  const Prop walls = toy.spawn("Walls");
  for (const Vec2 centre :
       {Vec2{0, kBallRoom.bottom - kWall / 2}, Vec2{kBallRoom.left - kWall / 2, 0},
        Vec2{kBallRoom.right + kWall / 2, 0}}) {
    walls.add<BoxCollider>(Vec3{kWall, kWall, kWall}, centre);
  }
}

Prop slime_button() {
  const Prop button = spawn("SlimeButton")
                          .scaled(kSlimeTile)
                          .picture(kKit("tile"), order::kPanel + 1)
                          .with<Button>();
  button.add<SlimeButton>().slimeImage =
      button.spawn("Icon").picture(kToyArt("slime_icon", "glitter"), order::kPanel + 2);
  return button.as_template();
}

}  // namespace

void add_slime_toy(const Prop& toy, const Prop& list, const Object& volume_slider) {
  toy.spawn("bg").picture(kToyArt("room", "teal"), order::kBackdrop);
  // Slime and plate sit whole between the buttons on the left, the list on the right and the row
  // of toys below, with room for a dent to bulge.
  constexpr float kSize = 0.8f;
  constexpr Vec2 kMiddle{-0.25f, 0.6f};
  toy.spawn("Plate")
      .at(kMiddle + Vec2{0, -1.45f * kSize})
      .scaled(kSize)
      .picture(kToyArt("plate"), order::kTable);
  const Prop slime = toy.spawn("Slime").at(kMiddle);
  slime.set_scale({kSize, kSize, kSize});
  slime.with<MeshRenderer>(Surface{}, order::kItem, heap(34))
      .with<MeshCollider>(heap(10))
      .with<Jellyfier>();
  guide(slime, Gesture::hold());
  add_jelly_ball(toy);

  Raycaster& raycaster = add_controller<Raycaster>();
  raycaster.loopReleaseSounds = {spawn("SlimeLoop").looping_sound({}),
                                 spawn("SlimeRelease").sound({})};
  raycaster.slimeSoundSlider = volume_slider;

  // The window shows whole buttons only, and the panel's ends beyond it hold the arrows that say
  // more lie that way.
  constexpr Vec2 kListSize{1.3f, 5.5f};
  constexpr float kWindowHeight =
      SlimeManager::kCell.y * SlimeManager::kCellsShown + 0.02f;  // a hair to spare
  constexpr float kCueBeyond = 0.25f;
  add_panel(list, kListSize, order::kPanel, rgb(0xe9dcff));
  SlimeManager& manager = add_controller<SlimeManager>();
  manager.slime = manager.slimeRenderer = slime;
  manager.raycaster = raycaster.object();
  manager.slimes = slimes();
  manager.slimeContentParent =
      add_scroll_view(list, Rect::around({}, {kListSize.x, kWindowHeight}), Scrolls::Vertically)
          .content();
  manager.slimeButtonPrefab = slime_button();
  // The arrows go with the list on the overlay, where the camera's moves do not shift them.
  add_more_cues(list, kCueBeyond, order::kPanel + 3);
  for (const char* end : {" more before", " more after"}) {
    find(list.name() + end).attach_to(overlay());
  }
}

}  // namespace gloop
