/*
 * Builds the dusting of a board with sugar. The pack lies still until a tap sends ClickSugar,
 * which starts its clip and its stream. The clip tips and shakes the pack, lifts it away and ends
 * with StopSugar, whose handler destroys the pack and brings the slime down.
 */
#include "edible/edible_props.h"
#include "edible/sugar_pack/sugar_mixing.h"
#include "shared/mixing_stop.h"

namespace gloop {
namespace {

constexpr Folder art{"edible/sugar_pack"};

constexpr Vec2 kPackPlace{3.2f, -0.3f};
constexpr Vec2 kBoardPlace{-0.5f, -0.9f};
constexpr float kPourTime = 4.6f;  // seconds
constexpr float kLifted = 0.15f;   // short, for the sugar runs from the tap on
constexpr float kGone = 5.6f;

// Up over the board, to and fro with little shakes, and out of the view.
Clip shaking_out() {
  // Pouring ends at 4.6 s with the pack at y = 1.8. It then rises to 5 by 5.1 s, half a second
  // before the closing events at 5.6 s.
  return Clip(kGone)
      .track(Channel::X,
             {{0, kPackPlace.x}, {kLifted, 1.6f}, {1.8f, -0.8f}, {3.2f, 1.6f}, {kPourTime, -0.4f}})
      .track(Channel::Y, {{0, kPackPlace.y}, {kLifted, 1.9f}, {kPourTime, 1.8f}, {kGone - 0.5f, 5}})
      .track(Channel::Angle, {{0, 0}, {kLifted, 115}, {kPourTime, 135}, {kGone, 20}})
      .swing(Channel::PoseAngle, 0, 7, 18)
      .event(kGone, "Go")
      .event(kGone, "StopSugar");
}

}  // namespace

void build_sugar_pack() {
  set_stage(art("tearoom"));
  Sugarmixing& scene = add_controller<Sugarmixing>();
  spawn("Board").at(kBoardPlace).picture(art("board"), order::kTable);
  scene.SuagarInTable = spawn("Dusting").at(kBoardPlace).picture(art("dusting"), 1).faded(0);
  // Waits above the view until StopSugar moves it down to y = 0.
  spawn("slime-1").at({kBoardPlace.x, 6}).picture(art("slime"), 2).with<Wobble>();

  const Prop pack = spawn("Sugar").at(kPackPlace).picture(kFood("sugar"), order::kItem);
  pack.with<Shadow>().clip(shaking_out()).off<ClipPlayer>();
  pack.with<MixingStop>().with<Cue>(bring_in_next);
  // Shares kPourTime with the clip, so that the flow and the shaking change together.
  const Pour sugar{Flow::Powder, kWhite, kBoardPlace.y, kPourTime};
  // ClickSugar plays the pack's child 0, so the stream must stay its first child.
  add_stream(pack.spawn("stream").at({0, 0.8f}), sugar).audio().loop = true;
  scene.MainSugar = press_button(pack, scene.object(), "ClickSugar");
  scene.SugarLayer = kFood("sugar_open");

  hint_hand("Hand", kPackPlace);
  next_button("next", scene.object(), "Next");
}

}  // namespace gloop
