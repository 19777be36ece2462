// UnicornFly: the pony flies over a bank of clouds, between candy towers and sleepy clouds.

#include "engine/physics/physics_2d.h"
#include "kit/kit.h"
#include "play/pony_flight/bird_control.h"
#include "play/pony_flight/course.h"
#include "play/pony_flight/game_main.h"
#include "play/pony_flight/score_mgr.h"

namespace gloop {
namespace {

constexpr Folder art{"play/pony_flight"};

// The camera stands so far to the right that obstacles are out of sight when they are removed.
constexpr float kMiddle = PipeMove::kEndOfCourse + 0.9f + kView.right;
constexpr Vec2 kPonyAt{kMiddle - 2, 0.4f};
constexpr float kPonyRadius = 0.3f;  // much less than its picture, so that a graze is forgiven
constexpr float kGap = 2.7f;
// The bank of clouds along the top, which the score sits on and the course's clouds hang from.
constexpr float kSkyBank = 2.1f;
constexpr float kTowerWidth = 0.9f;
constexpr float kGround = -2.45f;
constexpr float kCourseSpeed = LandControl::kPattern / LandControl::kPatternTime;

constexpr int kFarClouds = -20;
constexpr int kTowers = -10;
constexpr int kNearClouds = 0;
constexpr int kSkyClouds = 5;
constexpr int kPony = 10;

Prop add_zone(const Prop& prop, Vec2 size, Vec2 centre = {}) {
  prop.add<BoxCollider2D>(size, centre).trigger = true;
  return prop;
}

void add_sky() {
  camera().object().set_position({kMiddle, 0, -10});
  set_stage(art("sky")).at({kMiddle, 0});
  // It keeps the pony below the bank of clouds at the top, and so below every hanging cloud.
  spawn("Ceiling").at({kPonyAt.x, kSkyBank + 0.9f}).with<BoxCollider2D>(Vec2{4, 2});
  spawn("SkyBank").at({kMiddle, kView.top}).picture(art("sky_bank"), kSkyClouds);

  // The pony's flight ends at the far bank, and it sinks on into the near one.
  const auto add_bank = [](std::string name, const char* picture, int order, float top) {
    const Prop bank = spawn(std::move(name)).tagged("movable").at({kMiddle, top});
    add_zone(bank.picture(art(picture), order), {12, 2}, {0, -1}).with<LandControl>();
  };
  add_bank("land1", "far_bank", kFarClouds, kGround + 0.1f);
  add_bank("land", "near_bank", kNearClouds, kGround);
}

Prop add_obstacle(const char* tower, const char* cloud) {
  constexpr float kLength = 6;
  const Prop obstacle = spawn("Pipe").tagged("movable").with<Body2D>(Body2D::Kind::Kinematic);
  obstacle.spawn("Tower").at({0, -kGap / 2}).picture(art(tower), kTowers);
  obstacle.spawn("Cloud").at({0, kGap / 2}).picture(art("cloud", cloud), kTowers);
  for (const float side : {-1.0f, 1.0f}) {
    add_zone(obstacle, {kTowerWidth, kLength}, {0, side * (kGap + kLength) / 2});
  }
  // At the way out of the gap, where a pony that has bumped cannot fall through it.
  add_zone(obstacle.spawn("pass_trigger").at({kTowerWidth / 2 + 2 * kPonyRadius + 0.1f, 0}),
           {0.1f, 2 * kLength});
  return obstacle.with<PipeMove>(-kCourseSpeed).as_template();
}

Prop add_spawner() {
  const Prop prop = spawn("PipeSpawner").tagged("movable").at({kMiddle + kView.right - 1.1f, 0});
  PipeSpawner& spawner = prop.add<PipeSpawner>();
  spawner.pipe = {add_obstacle("macarons", "blue"), add_obstacle("ice_cream", "purple"),
                  add_obstacle("cake", "pink")};
  // Every gap lies between a tower's top and a cloud that hangs well below the bank.
  spawner.heights = {-0.5f, -0.15f, 0.15f, 0.45f};
  return prop;
}

Prop add_score() {
  const Prop display = spawn("ScoreMgr").at({kMiddle, 2.5f});
  display.picture(art("score_star"), order::kPanel);
  ScoreMgr& score = display.add<ScoreMgr>();
  score.digitOffset = 0.36f;
  const Clip pop = Clip(0.4f).track(Channel::PoseScale, {{0, 2}, {0.4f, 1}}, Ease::OutBack);
  for (int digit = 0; digit <= 9; ++digit) {
    const std::string name = std::to_string(digit);
    score.digits.push_back(spawn("Digit" + name)
                               .picture(art("digit", name), order::kPanel + 1)
                               .clip(pop)
                               .as_template());
  }
  return display;
}

// On a plate, so that it can be read while a cloud passes behind it. Returns the label.
Prop add_flap_count() {
  const Prop plate = overlay().spawn("Plate").at({3.4f, 2.65f});
  const TextStyle style{.size = 0.32f, .color = kWhite, .max_width = 1.6f};
  return add_readout(plate, art("flap_plate"), {"CountingScore", {0.27f, 0}, style, "Score = 0"});
}

void add_pony_clips(const Prop& pony) {
  const std::vector<Sprite> wingbeat{art("pony_up"), art("pony_level"), art("pony_down"),
                                     art("pony_level")};
  pony.clip(Clip(0.8f).looping().flipbook(wingbeat, 0.2f));
  // In flight the body is mostly turned 30 degrees up, which is more than a pony needs.
  pony.clip(Clip(0.4f, "PonyJump")
                .looping()
                .flipbook(wingbeat, 0.1f)
                .track(Channel::PoseAngle, {{0, -16}, {0.4f, -16}}));
  // A somersault, which leaves it upright on a body that lies nose down.
  pony.clip(Clip(0.7f, "die")
                .flipbook({art("pony_dizzy")}, 1)
                .track(Channel::PoseAngle, {{0, -16}, {0.7f, 450}}));
}

Prop add_pony() {
  const Prop pony = spawn("Pony").tagged("movable").at(kPonyAt).picture(art("pony_level"), kPony);
  add_pony_clips(pony.with<AudioSource>());
  pony.add<CircleCollider2D>(kPonyRadius).trigger = true;
  pony.add<CircleCollider2D>(kPonyRadius);  // for the ceiling, the only solid thing in the sky
  Body2D& body = pony.add<Body2D>(Body2D::Kind::Kinematic);
  body.gravity_scale = 0.28f;  // with the jump below, a tap every second and a half holds it level
  body.fixed_rotation = true;

  BirdControl& control = pony.add<BirdControl>();
  control.upSpeed = 2.1f;
  control.rotateRate = 25;
  control.scoreMgr = add_score();
  control.jumpUp = sfx("flap");
  control.hit = sfx("boing");
  control.score = sfx("coin");

  ParticleStyle stardust = sparkle_burst();
  stardust.colors = candy_colors();
  stardust.direction = 200;
  stardust.spread = 70;
  pony.spawn("Tp").at({-0.4f, -0.1f}).emits(stardust, kPony - 1);
  return pony;
}

// The card comes a moment late, so that a child who is still tapping presses none of its buttons.
Prop add_end_panel() {
  constexpr float kAbove = 6;
  const Prop panel = overlay().spawn("PausePanel").with<FlyDeath>();
  const Prop card = panel.spawn("Card").at({1.2f, kAbove}).picture(art("end_card"), order::kPanel);
  card.clip(Clip(1.7f).track(Channel::Y, {{0, kAbove}, {1, kAbove}, {1.7f, -0.3f}}, Ease::OutBack));
  end_buttons(card.spawn("Buttons").at({0, -0.55f}), panel, "Btns",
              {.home = 2, .store = 3, .replay = 1}, {1.45f, 0});
  guide(card.child("Buttons/end replay"), Gesture::tap());
  return panel.inactive();
}

}  // namespace

void build_pony_flight() {
  add_sky();
  // The pony comes before the controller. So the press that starts the flight is not counted as a
  // flap, and it is the controller's scene that the back key loads.
  const Prop pony = add_pony();
  GameMain& main = add_controller<GameMain>();
  main.bird = pony;
  main.pipeSpawner = add_spawner();
  main.readyPic =
      spawn("Ready").at({kMiddle + 2.4f, 1.1f}).picture(art("ready"), kPony).clip(bob());
  main.tipPic = spawn("Tip").at(kPonyAt).picture(art("tip"), kPony - 1);
  hint_hand("hand", {kMiddle + 1.6f, -0.6f});
  main.CountingScore = add_flap_count();
  main.PausePanel = add_end_panel();
}

}  // namespace gloop
