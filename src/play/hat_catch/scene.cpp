// HatCatch: sweets and bombs fall from the night sky over a pumpkin patch.

#include "engine/physics/physics_2d.h"
#include "kit/kit.h"
#include "play/hat_catch/bomb.h"
#include "play/hat_catch/candy_catch.h"
#include "play/hat_catch/hat.h"
#include "play/hat_catch/round.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr Folder art{"play/hat_catch"};

// The hat moves along y = 0, so the camera looks this far above it.
constexpr float kMiddle = 1.75f;
constexpr float kBrim = 0.55f;  // the height of the hat's opening
constexpr int kRoundSeconds = 30;
constexpr int kSweetsPerBomb = 4;

// What falls is drawn over the score and time plates, so that each sweet is seen whole from the
// moment it comes over the top edge; the hat's front still hides what drops into it.
constexpr int kHatBack = 0;
constexpr int kFalling = order::kPanel + 5;
constexpr int kHatFront = kFalling + 5;
constexpr int kBlast = kHatFront + 1;
// Sweets and bombs are drawn and caught at this size, big enough to follow with an eye and a
// finger.
constexpr float kFallingScale = 1.45f;

constexpr TextStyle kCounterStyle{.size = 0.3f, .color = kWhite, .max_width = 1.45f};

// The hat gulps at whatever it catches, and sparkles at a sweet. A bomb that falls straight in
// bumps into nothing, so it is set off here.
class Gulp : public Component {
 public:
  void on_trigger_enter(Object other) override {
    object().parent().clips().play("gulp");
    if (other.tag() == "Tag1") zembra::hit(other);
    if (other.tag() == "Bomb") other.get<HT_Explode>().explode();
  }
};

// Goes off as it appears, and is gone when its smoke is.
class Blast : public Component {
 public:
  void on_start() override {
    object().audio().play();
    for (const Object& part : object().children()) part.particles().play();
    object().destroy_after(1.5f);
  }
};

// The start button is gone as soon as it is pressed, so the hat answers for it.
class WakeHat : public Touchable {
 public:
  void on_pointer_down() override {
    const Object hat = find("Hat");
    hat.clips().play("gulp");
    hat.audio().play();
  }
};

class Celebration : public Component {
 public:
  void on_start() override {
    zembra::particles_1();
    praise();
  }
};

// A plate at the top of the view; it returns the label. It stands in the scene, not on the view's
// overlay, so that what falls can be drawn over it.
Prop add_counter(const char* name, const char* picture, float x, std::string text) {
  return add_readout(spawn("Plate").at({x, kMiddle + 2.65f}), art(picture),
                     {name, {0.35f, 0}, kCounterStyle, std::move(text)});
}

Prop add_hat() {
  const Prop hat = spawn("Hat").tagged("Hat").picture(art("hat_back"), kHatBack);
  const Prop front = hat.spawn("Front").picture(art("hat_front"), kHatFront);
  Clip gulp(0.35f, "gulp");
  for (const Prop& half : {hat, front}) {
    gulp.on(half).track(Channel::PoseScaleY, {{0, 1}, {0.08f, 0.86f}, {0.22f, 1.06f}, {0.35f, 1}});
  }
  hat.clip(Clip(0.1f)).clip(gulp).with<Body2D>(Body2D::Kind::Kinematic).with<HT_HatController>();
  for (const float side : {-1.0f, 1.0f}) hat.add<CircleCollider2D>(0.1f, Vec2{side * 1.25f, kBrim});

  const Prop mouth = hat.spawn("Mouth").tagged("Hat").with<Gulp>();
  mouth.add<BoxCollider2D>(Vec2{1.9f, 0.5f}, Vec2{0, kBrim - 0.4f}).trigger = true;
  mouth.add<HT_Score>().Score = add_counter("Score", "score_plate", -2.15f, "");
  HT_DestroyOnContact& swallow = mouth.add<HT_DestroyOnContact>();
  swallow.BatSound = spawn("BatSound").sound(art.sound("bats"));
  swallow.CanSound = spawn("CanSound").sound(sfx("coin"));
  return hat.sound(sfx("boing")).touch_box().with<Touchable>();
}

Prop add_falling(std::string name, std::string tag, Sprite picture) {
  const Prop thing = spawn(std::move(name)).tagged(std::move(tag)).picture(picture, kFalling);
  thing.scaled(kFallingScale);
  thing.add<Body2D>().gravity_scale = 0.12f;  // three seconds from the top to the hat
  thing.clip(Clip(1.3f).looping().swing(Channel::PoseAngle, -16, 16));
  return thing.with<CircleCollider2D>(0.3f);
}

Prop add_sweet(Sprite picture) {
  const Prop sweet = add_falling("Sweet", "Tag1", picture);
  // Not solid: a hat that comes in a hurry would knock it away with its brim.
  sweet.get<Collider2D>().trigger = true;
  return sweet.as_template();
}

Prop add_explosion() {
  ParticleStyle smoke = puffs({0.5f, 0.3f}, rgb(0xe3d0ff));
  smoke.loop = false;
  smoke.rate = 0;
  smoke.burst = 12;
  smoke.speed = {1.5f, 3};
  smoke.spread = 240;
  smoke.drag = 2.5f;
  const ParticleStyle bats{.pictures = {art("bat")},
                           .burst = 5,
                           .life = {1, 1.4f},
                           .speed = {2.5f, 4},
                           .spread = 130,
                           .size = {0.7f, 1.1f}};

  const Prop explosion = spawn("Explosion").sound(sfx("explosion")).with<Blast>();
  explosion.picture(art("bang"), kBlast)
      .clip(Clip(0.6f)
                .track(Channel::PoseScale, {{0, 0.3f}, {0.25f, 1.1f}}, Ease::OutBack)
                .track(Channel::Alpha, {{0, 1}, {0.35f, 1}, {0.6f, 0}}));
  explosion.spawn("Smoke").emits(smoke).with<HT_SetParticleSortingLayer>("Foreground", 0);
  explosion.spawn("Bats").emits(bats).with<HT_SetParticleSortingLayer>("Foreground", 1);
  return explosion.as_template();
}

Prop add_bomb() {
  const Prop bomb = add_falling("Bomb", "Bomb", art("bomb"));
  ParticleStyle sparks = twinkles({0.15f, 0.15f}, rgb(0xffd23f));
  sparks.rate = 14;
  const Prop fuse = bomb.spawn("Fuse").at({0.2f, 0.6f}).emits(sparks);
  fuse.with<HT_SetParticleSortingLayer>("Default", kFalling + 1).particles().play_on_start = true;

  HT_Explode& explode = bomb.add<HT_Explode>();
  explode.explosion = add_explosion();
  explode.effects = {fuse};
  return bomb.as_template();
}

void add_start(HT_GameController& round) {
  const Prop splash = overlay().spawn("Splash").at({0, 0.75f}).picture(art("rules"), order::kPanel);
  // Also the answer to the restart button, whose own sound would end with its scene.
  splash.sound(sfx("pop")).audio().play_on_start = true;
  round.splashScreen = splash;
  round.timerText =
      splash.spawn("timerText").at({0, -0.82f}).text("", {.size = 0.2f}, order::kButton);

  const Prop start = overlay().spawn("Start").at({0, 1}).scaled(0.72f);
  start.picture(Sprite("shell/menu/play"), order::kButton).touch_box().clip(pulse());
  round.startButton =
      guide(start.with<WakeHat>().with<HT_StartGame>(round.object()), Gesture::tap());
}

void add_ending(HT_GameController& round, const Object& scene) {
  const Prop banner = overlay().spawn("GameOver").at({0, 1.4f}).with<Celebration>();
  round.gameOverText = banner.picture(art("time_up"), order::kPanel).clip(pop_in()).inactive();

  const Prop again = overlay().spawn("Restart").at({-0.9f, 0.05f}).with<HT_Restart>();
  again.picture(kKit("replay"), order::kButton).touch_box().clip(pop_in());
  const Prop next = next_button("Next", scene, "Next").under(overlay()).at({0.9f, 0.05f});
  round.restartButton = {guide(again, Gesture::tap()).inactive(), next.inactive()};
}

}  // namespace

void build_hat_catch() {
  camera().object().set_position({0, kMiddle, -10});
  set_stage(art("pumpkin_patch")).at({0, kMiddle});
  CandyCatch& scene = add_controller<CandyCatch>();
  scene.Toffies = {art("toffee"), art("candy_corn"), art("lollipop"), art("pumpkin_drop"),
                   art("ghost_mallow")};

  HT_GameController& round = add_controller<HT_GameController>();
  round.object().set_position({0, kMiddle + kView.top + 0.5f});
  round.timeLeft = kRoundSeconds;
  round.CountingText = add_counter("CountingText", "time_plate", 3.35f,
                                   "TIME LEFT:\n" + std::to_string(kRoundSeconds));
  round.balls = {add_bomb()};
  round.balls.insert(round.balls.end(), kSweetsPerBomb, add_sweet(scene.Toffies.front()));
  round.hatController =
      guide(add_hat(), Gesture::rub({0, 0}, 2.2f), [&round] { return round.under_way(); });
  add_start(round);
  add_ending(round, scene.object());

  const Prop below = spawn("Catcher").at({0, kMiddle + kView.bottom - 2});
  below.with<HT_DestroyOnContact>().add<BoxCollider2D>(Vec2{400, 2}).trigger = true;
}

}  // namespace gloop
