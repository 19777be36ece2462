/*
 * Runs the airport entrance as a chain of timed steps, each of which starts the next by a delay or
 * a tween's callback. The chain waits for the player twice: at OnBt, which sends the bag to the
 * scanner, and at the open bag, whose faulty items must be dragged to the tray. FaultyLugDetection
 * counts them there, closes the bag and calls ReturnClear, which leads to the end signs.
 */
#include "roleplay/airport/entrance/entrance_manager.h"

#include "roleplay/goods.h"
#include "roleplay/signs.h"
#include "shared/drag.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr float kCheckTime = 6;
constexpr float kInBin = 0.4f;   // between the things in the bin
constexpr float kBinned = 0.7f;  // their size there

void show_status(const Object& display, Sprite picture, bool animated) {
  display.sprite().set(picture);
  display.show();
  display.clips().set_enabled(animated);
}

void start_beam(const Object& machine, float reach) {
  machine.child(1).scale_y(reach, 2).ease(Ease::Linear).loops(kForever);
  machine.audio().play();
}

void stop_beam(const Object& machine, float reach) {
  // The beam's tween loops forever, so it must be killed before the scale is set, or it would go
  // on overwriting it. A reach of 0 puts the beam away; the scanner passes 1.1 and leaves it out
  // until ReturnClear.
  machine.child(1).kill_tweens();
  machine.child(1).set_scale({1, reach, 1});
  machine.audio().stop();
}

}  // namespace

void EntranceManager::on_create() {
  CharRandIndex = instance().CharRandIndex = random_int(0, 5);
  admit(CharRandIndex);
  Bags.at(CharRandIndex).activate();
  // The indices are distinct, so no item comes up twice. ItemsShown must be filled by now, since
  // its size bounds the draw, and DetectedLuggage must match it in order, since one index picks
  // from both.
  LuggageRands = draw_distinct(kFaultyItems, static_cast<int>(ItemsShown.size()));
}

void EntranceManager::on_start() {
  Door1.move_x(0, 1.5f).ease(Ease::Linear);
  Door2.move_x(4.1f, 1.5f).ease(Ease::Linear);
  chime("door");
  switch_button(OnBt, false);
  call_after(2, [this] { CharEntrance(); });
}

void EntranceManager::CharEntrance() {
  walk_in({2.61f, -1.5f}, 0.43f);
  Bags.at(CharRandIndex).move_to({-1.7f, -0.36f}, 1.5f).ease(Ease::Linear);
}

void EntranceManager::arrived() {
  start_beam(CheckMachine, 1);
  show_status(CheckMachine.child(3), CheckingM, true);
  call_after(kCheckTime, [this] { CharcterChecked(); });
}

void EntranceManager::CharcterChecked() {
  switch_button(OnBt, true);
  start_pulse(OnBt, 1.2f);
  show_status(CheckMachine.child(3), ClearM, false);
  stop_beam(CheckMachine, 0);
  chime("ding");
}

void EntranceManager::OnbtClick() {
  if (!button_is_on(OnBt)) return;  // the bag is on its way already
  const Object bag = Bags.at(CharRandIndex);
  // Puts the bag between the scanner's frame, drawn at 12, and its beam at 14.
  bag.sprite().order = 13;
  stop_pulse(OnBt);
  bag.move_to({-1.73f, -1.25f}, 2)
      .ease(Ease::Linear)
      .on_complete(this, &EntranceManager::LuggageScanning);
  bag.scale_to({1, 1}, 2).ease(Ease::Linear);
  switch_button(OnBt, false);
}

void EntranceManager::LuggageScanning() {
  start_beam(ScanMachine, 1.1f);
  show_status(LCD.child(0), CheckingM, true);
  call_after(kCheckTime, [this] { FaultyLuggage(); });
}

void EntranceManager::FaultyLuggage() {
  stop_beam(ScanMachine, 1.1f);
  show_status(LCD.child(0), DetectL, false);
  for (int i = 0; i < kFaultyItems; ++i) {
    LCD.child(i + 1).sprite().set(DetectedLuggage.at(LuggageRands[i]));
    LCD.child(i + 1).show();
  }
  chime("whistle");
  call_after(1, [this] { OpenBagInvo(); });
}

void EntranceManager::OpenBagInvo() {
  OpenBag.scale_to({1, 1}, 2)
      .ease(Ease::Linear)
      .on_complete(this, &EntranceManager::OnCompleteOpenAnim);
}

void EntranceManager::OnCompleteOpenAnim() {
  for (int i = 0; i < kFaultyItems; ++i) {
    const Object item = OpenBag.child(i);
    item.sprite().set(ItemsShown.at(LuggageRands[i]));
    item.show();
    // Dragging is handed out here, once the bag is fully open, so no item can reach the tray
    // earlier.
    hand_out<Drag>(item);
  }
  chime("pop");
}

void EntranceManager::ReturnClear() {
  LCD.child(0).sprite().set(ClearM);
  for (int i = 1; i <= kFaultyItems; ++i) LCD.child(i).hide();
  chime("ding");
  ScanMachine.child(1)
      .scale_y(0, 1)
      .ease(Ease::Linear)
      .on_complete(this, &EntranceManager::NextOnInvo);
}

void FaultyLugDetection::on_trigger_enter(Object other) {
  if (other.tag() != "Shop1") return;
  ++FaultyCounter;
  take(other);
  other.set_position({3.26f, -1.91f});
  // The bin keeps them when the bag closes. They share one place, so their pictures lie side by
  // side along its floor, away from the passenger.
  other.set_parent(object());
  // The clip goes first, since clips can drive the pose that is set next.
  other.remove<ClipPlayer>();
  // The counter is already raised, so the three offsets are 0.16, 0.56 and 0.96, and the angles
  // 12, -12 and 12.
  other.sprite().pose = {.offset = {kInBin * (static_cast<float>(FaultyCounter) - 0.6f), 0},
                         .scale = {kBinned, kBinned},
                         .angle = 12.0f * static_cast<float>(FaultyCounter % 2 * 2 - 1)};
  chime("drop");
  zembra::hit(other);
  // The scene waits for this same count to sink the Start button's post, also after one second, so
  // the two delays belong together.
  if (FaultyCounter == kFaultyItems) call_after(1, [this] { NextInvoke(); });
}

void FaultyLugDetection::NextInvoke() {
  find("OpenBag")
      .scale_to({}, 1)
      .ease(Ease::Linear)
      .on_complete(this, &FaultyLugDetection::EnterNextShow);
}

void FaultyLugDetection::EnterNextShow() {
  find("EntranceManager").get<EntranceManager>().ReturnClear();
}

}  // namespace gloop
