// The super slime: a whisk swirls a great bowl of it, out among the stars, and earns coins.

#include "kit/kit.h"
#include "shared/mixing_stop.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "slime_mixing/super_slime/follow_mouse.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_mixing/super_slime"};

constexpr float kBowlRadius = 2.45f;  // around the origin
constexpr Vec2 kPurse{2.98f, 2.6f};

enum Order { kSlime = 0, kFurrow, kGloss, kDrops, kWhisk };

// On the slime: the whisk drags it round, and leaves a furrow that closes again.
class Swirl : public Component {
 public:
  Swirl(Object whisk, Object furrow) : whisk_(whisk), furrow_(furrow) {}

  void on_start() override { last_ = last_furrow_ = whisk_.position().xy(); }

  void on_frame() override {
    constexpr float kGrip = 0.9f;  // degrees a frame, for each square unit that the whisk sweeps
    constexpr float kCoasting = 0.96f;
    const Vec2 now = whisk_.position().xy();
    if (now.length() < kBowlRadius) {
      speed_ += (last_.x * now.y - last_.y * now.x) * kGrip;
      plough(now);
    } else {
      last_furrow_ = now;
    }
    last_ = now;
    speed_ *= kCoasting;
    object().turn(speed_);
  }

 private:
  void plough(Vec2 point) {
    constexpr float kSpacing = 0.09f;
    constexpr float kClosingTime = 1;
    while ((point - last_furrow_).length() >= kSpacing) {
      last_furrow_ += (point - last_furrow_).normalized() * kSpacing;
      const Object mark = furrow_.copy_at(last_furrow_);
      mark.set_parent(object());
      mark.scale_to({}, kClosingTime).ease(Ease::InQuad);
      mark.destroy_after(kClosingTime);
    }
  }

  Object whisk_, furrow_;
  Vec2 last_, last_furrow_;
  float speed_ = 0;  // degrees a frame
};

// A coin spins out of the bowl into the purse. Theeepa1 acts on its second call, which stops the
// clip just before it would begin again.
Prop add_flying_coin() {
  constexpr float kLands = 0.7f;
  const Prop coin = spawn("Coins").picture(art("coin"), order::kButton + 1).hidden();
  return coin
      .clip(Clip(kLands + 0.02f)
                .looping()
                .track(Channel::X, {{0, 0}, {kLands, kPurse.x}}, Ease::InQuad)
                .track(Channel::Y, {{0, 0}, {kLands, kPurse.y}}, Ease::OutQuad)
                .track(Channel::Scale, {{0, 0.3f}, {0.25f, 1.5f}, {kLands, 0.85f}})
                .swing(Channel::PoseScaleX, 1, 0.2f, 3)
                .event(0.05f, "Appear")
                .event(0.1f, "Theeepa1")
                .event(kLands, "Theeepa1"))
      .off<ClipPlayer>()
      .with<MixingStop>()
      .with<Cue>([coin] { coin.show(); }, "Appear");
}

Prop add_score() {
  const Prop plate = spawn("ScorePlate").at({3.6f, 2.6f});
  spawn("Purse").at(kPurse).scaled(0.85f).picture(art("coin"), order::kButton);
  const TextStyle style{.size = 0.48f, .align = Align::Left, .max_width = 1.1f};
  return add_readout(plate, kKit("score_plate"), {"Score", {-0.22f, 0}, style});
}

}  // namespace

void build_super_slime() {
  set_stage(art("space")).with<OnkeyBack>();
  const std::string_view look = kSuperSlimeLooks.at(game().SuperSlimeInt);

  const Prop whisk = spawn("Mixer").at({0.6f, -0.3f}).picture(art("whisk"), kWhisk);
  whisk.emits({.pictures = {kKit("slime_drop", look)},
               .rate = 16,
               .loop = true,
               .life = {0.4f, 0.7f},
               .speed = {1, 2.4f},
               .drag = 0.9f,
               .size = {0.3f, 0.8f}},
              kDrops);
  FollowMouse& mixer = whisk.add<FollowMouse>();
  mixer.ballValue = 10;
  mixer.Score = add_score();
  mixer.Coins = add_flying_coin();
  mixer.Coinsound = spawn("Coinsound").sound(sfx("coin"));
  mixer.SlimeSound = spawn("SlimeSound").looping_sound(sfx("stir"));

  const Prop furrow = spawn("Furrow").picture(art("furrow", look), kFurrow);
  furrow.masked(Masking::InsideMasks).as_template();
  const Prop slime = spawn("Slime").picture(art("slime", look), kSlime).touch_box();
  slime.with<Swirl>(whisk, furrow);
  // The furrows are cut to the slime by a mask that does not turn with it, since a mask that
  // changes must be drawn again in every frame. The slime is round, and the mask a little smaller.
  spawn("SlimeMask").scaled(0.97f).with<SpriteMask>(art("slime", look), kFurrow, kFurrow);
  guide(slime.with<Touchable>(), Gesture::stir({}, 1.3f));
  // From the first moment, and whenever the fingers have rested for half a second, a hand shows
  // what to do.
  constexpr int kRestFrames = 30;
  hint_hand("StirHint", whisk.position().xy(), Gesture::stir({}, 1.3f))
      .with<ShownWhile>([rested = kRestFrames]() mutable {
        rested = input().touches().empty() ? rested + 1 : 0;
        return rested >= kRestFrames;
      });
  spawn("Gloss").picture(art("gloss"), kGloss);
}

}  // namespace gloop
