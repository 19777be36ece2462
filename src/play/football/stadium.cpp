// The pitch is the plane y = 0. The ball waits over the origin and flies along -z, so the camera
// looks back along z and the world's +x shows on the left.

#include "play/football/stadium.h"

#include "kit/kit.h"
#include "play/football/penalty.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

constexpr Folder art = kFootballArt;

constexpr float kBallRadius = 0.5f;  // as drawn
constexpr float kKeeperZ = -18.5f;
constexpr float kGoalLineZ = -20;
constexpr float kNetZ = -22.5f;
constexpr float kGoalWidth = 21;
// The goal and the keeper are drawn about as large as they show, and enlarged by this.
constexpr float kFarScale = 3.6f;
// What shares this order is sorted by depth. It lies above any number of stamps.
constexpr int kInPlay = 9000;

// Leans the keeper's picture into a dive while he moves, and stands him up when he rests.
class KeeperDive : public Component {
 public:
  void on_frame() override {
    const float x = object().position().x;
    const float heading = x > last_x_ ? 1.0f : x < last_x_ ? -1.0f : 0.0f;
    last_x_ = x;
    lean_ = blend(lean_, heading, 0.12f);

    SpriteRenderer& sprite = object().sprite();
    sprite.set(heading == 0 ? ready_ : diving_);
    sprite.pose.angle = 52 * lean_;
    sprite.pose.offset = {0.6f * lean_, 0.6f * std::abs(lean_)};
  }

 private:
  Sprite ready_ = art("keeper");
  Sprite diving_ = art("keeper_diving");
  float last_x_ = 0;
  float lean_ = 0;  // -1 to 1
};

// Lies on the pitch below the ball in play, and so tells how far the ball has come.
class BallShadow : public Component {
 public:
  void on_frame() override {
    if (!ball_) ball_ = find_tagged("Tag1");
    object().sprite().set_enabled(static_cast<bool>(ball_));
    if (ball_) object().set_position({ball_.position().x, 0, ball_.position().z});
  }

 private:
  Object ball_;
};

Prop facing_camera(const Prop& prop) {
  prop.set_local_rotation({0, 180, 0});
  return prop;
}

Prop add_camera() {
  const Prop eye = spawn("KickCamera").at({0, 6, 12}).inactive();
  eye.set_rotation({12, 180, 0});
  eye.add<Camera>().field_of_view = 40;
  return eye;
}

// Far behind the goal, where it just fills the view.
Prop add_stands(const Prop& eye) {
  constexpr float kDistance = 60;
  const float half_height = kDistance * std::tan(radians(eye.get<Camera>().field_of_view / 2));
  return eye.spawn("Stands")
      .at({0, 0, kDistance})
      .scaled(half_height / kView.top)
      .picture(art("stadium"), order::kBackdrop);
}

Prop add_pitch() {
  const Prop pitch = spawn("Pitch").with<BoxCollider>(Vec3{120, 2, 120}, Vec3{0, -1, 0});
  pitch.spawn("Shadow").scaled(1.6f, 1).picture(art("shadow"), order::kTable).with<BallShadow>();
  return pitch;
}

// Three areas share the net, and behind them the cage takes whatever else could come.
Prop add_goal() {
  const Prop goal = spawn("Goal");
  facing_camera(goal.spawn("Net")).at({0, 0, kGoalLineZ}).scaled(kFarScale).picture(art("goal"));
  const auto add_area = [&](std::string name, Vec3 centre, Vec3 size) {
    goal.spawn(std::move(name)).at(centre).with<BoxCollider>(size).with<PoolCol>().off<Collider>();
  };
  constexpr float kThird = kGoalWidth / 3;
  add_area("Pool1", {kThird, 4, kNetZ}, {kThird, 8, 1});
  add_area("Pool2", {0, 4, kNetZ}, {kThird, 8, 1});
  add_area("Pool3", {-kThird, 4, kNetZ}, {kThird, 8, 1});
  add_area("Cage", {0, 10, kNetZ - 2}, {80, 40, 2});
  return goal;
}

Prop add_keeper() {
  constexpr float kReach = 5.5f;
  const Prop keeper = facing_camera(spawn("char")).at({0, 0, kKeeperZ}).scaled(kFarScale);
  keeper.spawn("Shadow").picture(art("shadow"), 1);
  return keeper.picture(art("keeper"), kInPlay)
      .clip(Clip(0.8f).looping().swing(Channel::PoseScaleY, 1, 0.94f))
      .with<BoxCollider>(Vec3{0.9f, 1.6f, 0.6f}, Vec3{0, 0.8f, 0})
      .with<TweenAnimation>([](Object self) {
        const Vec3 middle = self.position();
        return self.follow_path({middle + Vec3{kReach}, middle - Vec3{kReach}, middle}, 4.4f)
            .ease(Ease::Linear)
            .loops(kForever);
      })
      .with<KeeperDive>()
      .with<Chracter>();
}

// The needle swings along a rainbow over the ball. At its ends it aims just inside the posts.
Prop add_meter() {
  constexpr float kSwing = 1.45f;
  constexpr float kTilt = 36;
  constexpr float kSweepTime = 1.5f;
  const Prop meter = spawn("meter");
  facing_camera(meter.spawn("Rainbow")).at({0, 1, 0}).picture(art("meter"), kInPlay - 2);

  const Prop needle = meter.spawn("meter-niddle (1)").at({-kSwing, 2.35f, 0}).turned(kTilt);
  const auto sway = [&](TweenAnimation::Recipe leg) {
    needle.add<TweenAnimation>(
        [leg](Object self) { return leg(self).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo); },
        true);
  };
  sway([](Object self) { return self.move_x(kSwing, kSweepTime); });
  sway([](Object self) { return self.move_y(2.85f, kSweepTime / 2); });
  sway([](Object self) { return self.turn_to(-kTilt, kSweepTime); });
  needle.picture(art("needle"), kInPlay - 1);
  return meter;
}

Prop add_scoreboard(FootballScene& scene) {
  const Prop board = overlay().spawn("Scoreboard");
  const Prop plate = board.spawn("Plate").at({0, 2.84f}).picture(art("scoreboard"), order::kPanel);
  scene.GoalText = plate.spawn("GoalText")
                       .at({0.25f, 0})
                       .text("", {.size = 0.4f, .color = kWhite, .max_width = 1.8f}, order::kButton)
                       .inactive();
  plate.add<ShownWith>(scene.GoalText);  // an empty plate would look like a fault
  end_buttons(board.spawn("Corner").at({4.2f, 2.6f}).scaled(0.8f), scene.object(), "BtnPanels",
              {.replay = 2});

  const Prop ball_area = board.spawn("BallArea").at({0, -1.7f}).box({1.5f, 1.5f}).with<Touchable>();
  guide(ball_area, Gesture::tap(), [] { return game().Footbalhit; });
  return board;
}

Prop add_slime_ball() {
  const Prop ball = spawn("Fotbalslime").tagged("Tag1");
  ball.at({0, kBallRadius * FootballScene::kKickBallScale + 0.02f})
      .picture(art("ball", "classic"), kInPlay)
      .with<SphereCollider>(kBallRadius)
      .with<TweenAnimation>(
          [](Object self) { return self.turn_by(360, 0.6f).ease(Ease::Linear).loops(kForever); })
      .with<FootballHit>();
  ball.spawn("Slime").picture(art("coat"), kInPlay);
  Body& body = ball.add<Body>();
  body.mass = 1.25f;  // the weakest kick still flies, and the strongest stays under the bar
  body.bounce = 0.2f;
  body.fixed_rotation = true;
  return ball.as_template();
}

void add_crowd() {
  ParticleStyle cheer = find("particles_set_2").particles().style;
  cheer.area = {7, 0};
  overlay().spawn("Crowd").at({0, -3.4f}).sound(sfx("crowd")).emits(cheer, order::kEffects);
}

}  // namespace

void add_stadium(FootballScene& scene) {
  const Prop eye = add_camera();
  scene.KickCameras = {camera().object(), eye};
  scene.Fotbalslime = add_slime_ball();
  spawn("Footballcontain");
  spawn("Kick").sound(sfx("kick"));
  spawn("Fail").sound(sfx("fail"));
  add_crowd();

  const Prop referee = spawn("Referee").sound(sfx("whistle"));
  referee.audio().play_on_start = true;
  scene.GoalItems = {add_stands(eye), add_pitch(),           add_goal(), add_keeper(),
                     add_meter(),     add_scoreboard(scene), referee};
  for (const Object& item : scene.GoalItems) item.deactivate();
}

}  // namespace gloop
