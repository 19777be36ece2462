/*
 * Fills four piping bags from four bowls in turn, ties them with a band and has the tied bag
 * pressed twice. PipingFill runs the opening and answers the buttons, while PipingCol answers
 * bowls that enter its trigger. They share PipingFill::A, the number in the names of the current
 * bowl and bag, which moves on when a pour ends. After the last pour the band hops in, and tying
 * it uncovers the bag to press.
 */
#include "slime_recipes/popit/piping.h"

#include "shared/drag_base.h"
#include "shared/steps.h"
#include "shell/navigation.h"
#include "shell/touch_button.h"
#include "shell/zembra.h"
#include "shell/zembra_ads.h"
#include "slime_recipes/popit/popit.h"

namespace gloop {
namespace {

constexpr Vec2 kBowlPlace{2.36f, -0.62f};
// The x of PourPlace's trigger too, so a bag waits where its bowl pours.
constexpr float kBagX = -2.74f;
constexpr int kPresses = 2;

}  // namespace

PipingFill::PipingFill() {
  handle("Rubber", &PipingFill::Rubber);
  handle("PipePress", &PipingFill::PipePress);
  handle("Next", &PipingFill::Next);
}

void PipingFill::on_frame() { leave_on_back_key(); }

Sequence PipingFill::open() {
  co_await seconds(0.1f);
  co_await seconds(1.5f);
  for (int number = kPopBowls; number > 0; --number) {
    co_await seconds(0.5f);
    const Object bag = find("Piping", number);
    bag.move_local_x(-21, 1).ease(Ease::InBack);
    bag.scale_to({0.95f, 0.95f}, 0.5f).ease(Ease::Linear);
    find("Woosh").audio().play();
  }

  find("MoveObj").destroy_after(1);
  find("bg").scale_to({1, 1}, 2).ease(Ease::Linear);
  cameraaa.move_y(0, 1).ease(Ease::Linear);
  // Takes the zoom from kOpeningZoom to 1: 0.74 + 26 * 0.01 = 1. Change the start and the steps
  // together.
  co_await zoom_in_steps(cameraaa, 0.01f, 26, 0.01f);

  find("PipingNew0").move_x(kBagX, 1).ease(Ease::InOutBack).delay(3);
  find("Cloth").move_y(-0.8899996f, 1).ease(Ease::OutBounce).delay(3.2f);
  find("SlimeBowl0").move_to(kBowlPlace, 1).ease(Ease::InOutBack).delay(3.5f);
  ZembraAds::ShowBanner(ZembraAds::BottomSmart);
}

Sequence PipingFill::Rubber() {
  const Object band = find("plastic-rubber");
  TouchButton& button = band.get<TouchButton>();
  if (!button.enabled()) co_return;  // a second finger was on it too
  find("hand1").hide();
  button.disable();
  hop_to(band, {-0.67f, 1.49f});
  band.destroy_after(1);
  co_await seconds(1);

  for (int number = 0; number < kPopBowls; ++number) find("P", number).destroy();
  find("PipeIn").show();
  zembra::but_on("PipeIn");
  find("hand").show();
}

void PipingFill::PipePress() {
  if (B == kPresses) return;  // a second finger was on it too
  const Object bag = find("PipeIn");
  // Popfill[0] is the bundle's first picture, so the two presses show 1 and 2; the guard above
  // keeps B inside the array.
  bag.sprite().set(Popfill.at(++B));
  if (B < kPresses) return;
  zembra::but_off(bag);
  find("hand").hide();
  zembra::particles_1();
  zembra::fantastic();
  slide_in("next", 3.1f, Ease::InOutBack);
}

void PipingCol::on_trigger_enter(Object other) {
  const int turn = find_component<PipingFill>().A;
  if (other.name() == "SlimeBowl" + std::to_string(turn)) run(pour(other, turn));
}

Sequence PipingCol::pour(Object bowl, int number) {
  // Taken by index, in the order in which add_bowl spawns them: 0 front, 1 slime, 2 stream.
  const Object slime = bowl.child(1);
  const Object stream = bowl.child(2);
  accept(bowl);
  hop_then_tilt(bowl, {-1.27f, 2.02f}, kTilt, 0.2f);
  co_await seconds(1);

  find("LiquidSound").audio().play();
  stream.show();
  find("MaskNew", number).move_local_y(2.45f, 2).ease(Ease::Linear).delay(0.5f);
  slime.scale_to({}, 3).delay(0.5f);
  // The level is up after 0.5 + 2 = 2.5 seconds, so the stream runs half a second longer.
  co_await seconds(3);

  stream.hide();
  send_out(bowl, 10, 1, Ease::InBack);
  send_out(find("PipingNew", number), -10, 1, Ease::InBack);
  co_await seconds(1);

  int& turn = find_component<PipingFill>().A;
  if (turn >= kPopBowls - 1) {
    co_await gather_bags();
    co_return;
  }
  praise();
  ++turn;
  find("SlimeBowl", turn).move_to(kBowlPlace, 1).ease(Ease::Linear);
  find("PipingNew", turn).move_x(kBagX, 1).ease(Ease::Linear);
}

Sequence PipingCol::gather_bags() {
  zembra::particles_3();
  // Rising from its waiting height also sends the doily away, through the watcher on Cloth.
  find("Nozzle").move_y(-1.4f, 1).ease(Ease::InOutBack);
  for (int number = 0; number < kPopBowls; ++number) {
    co_await seconds(0.5f);
    find("P", number).move_y(0.05f, 1).ease(Ease::InBounce);
    find("PipingNew", number).destroy();
  }
  hop_to(find("plastic-rubber"), {2.421f, -0.7f}, 1, 1);
}

}  // namespace gloop
