/*
 * Handles the messages of the stretch scene. BtnCall() slides in the end buttons on a timetable,
 * and ResetItems() puts the hands, the halves, the bar and the count back to their start. The back
 * key, Next11() and R() leave through leave_for(), where the way out depends on whether a hand
 * slime is in play. Objects are reached by name, so the names here must match those that the scene
 * gives them.
 */
#include "play/stretch/sm_scene10_stretch.h"

#include "kit/two_hand_stretch.h"
#include "shared/drag_bounds1.h"
#include "shell/game_manager.h"
#include "shell/music.h"
#include "shell/navigation.h"

namespace gloop {
namespace {

struct Entrance {
  const char* button;
  Vec3 place;
  float time, delay;
};

// Places are local to each button's parent. The reset button sets off first, at 1.5 seconds, and
// the last two arrive together at 4.5.
constexpr Entrance kEndPanel[] = {{"RestBtn", {-5, -3}, 0.1f, 1.5f},
                                  {"Home", {-3, -0.6f}, 1, 2.5f},
                                  {"Rate", {-2, -0.6f}, 1, 3},
                                  {"Back", {-4, -0.6f}, 1, 3.5f},
                                  {"Forward", {-1, -0.6f}, 1, 3.5f}};

void leave_for(int scene_after_a_recipe) {
  if (game().HandActivityBool) game().SceneShuffle = false;
  load_scene(game().HandActivityBool ? kHandSlimeChooser : scene_after_a_recipe);
}

}  // namespace

SMScene10Stretch::SMScene10Stretch() {
  handle("BtnCall", &SMScene10Stretch::BtnCall);
  handle("ResetItems", &SMScene10Stretch::ResetItems);
  handle("handEnab", &SMScene10Stretch::handEnab);
  handle("Next11", &SMScene10Stretch::Next11);
  handle("R", &SMScene10Stretch::R);
  handle("Home", &SMScene10Stretch::Home);
  handle("H", &SMScene10Stretch::H);
  handle("Back", &SMScene10Stretch::Back);
  handle("NextActivity", &SMScene10Stretch::NextActivity);
  handle("RE", &SMScene10Stretch::RE);
}

void SMScene10Stretch::on_start() {
  log(std::to_string(GameManager1::Instance().ItemColorSelect - 1));
  GameManager1::Instance().countMaxPower = 0;
}

void SMScene10Stretch::on_frame() {
  if (!input().back_held()) return;
  if (!game().HandActivityBool) music().play();
  leave_for(kActivityHub);
}

void SMScene10Stretch::BtnCall() {
  for (const Entrance& entrance : kEndPanel) {
    find(entrance.button).move_local_to(entrance.place, entrance.time).delay(entrance.delay);
  }
}

void SMScene10Stretch::ResetItems() {
  find("RestBtn").move_local_to(kResetButtonAway, 0.1f);
  // 0.5 is the scale that the halves are built with.
  for (const char* half : {"MBMix1", "MBMix3"}) find(half).scale_to({0.5f, 0.5f, 0.5f}, 0.5f);
  handEnab();
  find("HandL1").get<DragBounds1>().enable();
  // The left hand rests at the mirror image of the right.
  find("HandL1").set_local_position({-kRightHandRest.x, kRightHandRest.y});
  find("HandR2").set_local_position(kRightHandRest);
  GameManager1::Instance().countMaxPower = 0;
  find("InnerBar").fill_to(0, 0.1f);
}

void SMScene10Stretch::handEnab() {
  find("HandL1").collider().enable();
  find("HandR2").collider().enable();
}

void SMScene10Stretch::Next11() { leave_for(kActivityHub); }

// Replays only after a recipe: with a hand slime, leave_for() ignores the scene given and opens
// the chooser.
void SMScene10Stretch::R() { leave_for(scene_index()); }

void SMScene10Stretch::Home() { go_home(); }

void SMScene10Stretch::RE() {
  log("Any other platform");
  open_store_page();
}

}  // namespace gloop
