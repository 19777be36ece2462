/*
 * Runs the scene from the trays to the kneading. Btns shows one tray at a time, Knife1 to Knife4
 * cut the lipstick of their slot, and each finished item sets one of twelve flags, here or in
 * cosmetic_col.cpp. on_frame waits until all are set, then removes the trays and lowers the
 * kneading hand.
 */
#include "slime_recipes/cosmetic/cosmetic_slime_script.h"

#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/touch_button.h"
#include "shell/zembra.h"
#include "slime_recipes/cosmetic/cosmetic_col.h"

namespace gloop {

CosmeticSlimeScript::CosmeticSlimeScript() {
  handle("Btns", &CosmeticSlimeScript::Btns);
  handle("Knife1", &CosmeticSlimeScript::Knife1);
  handle("Knife2", &CosmeticSlimeScript::Knife2);
  handle("Knife3", &CosmeticSlimeScript::Knife3);
  handle("Knife4", &CosmeticSlimeScript::Knife4);
  handle("Next", &CosmeticSlimeScript::Next);
}

void CosmeticSlimeScript::on_start() {
  // DragCosmetic takes false to mean that kneading has not begun, and clears the ingredients on
  // the hand's first move.
  game().Anim = false;
  game().CountRay = 0;
}

void CosmeticSlimeScript::on_frame() {
  leave_on_back_key();
  const std::array flags{&AA, &BB, &CC, &DD, &EE, &FF, &GG, &HH, &II, &JJ, &KK, &LL};
  if (!std::ranges::all_of(flags, [](const bool* done) { return *done; })) return;
  begin_kneading();
  // Cleared so that the next frame does not start the kneading again.
  for (bool* done : flags) *done = false;
}

void CosmeticSlimeScript::begin_kneading() {
  praise();
  log("AllTrue");
  for (const Object& button : SelectionBtns) button.destroy();
  for (const Object& panel : AllPanels) panel.destroy();
  find("HandIndi").hide();
  HandSlime.move_y(2.04f, 1).ease(Ease::Linear);
}

void CosmeticSlimeScript::Btns(int Select) {
  find("HandIndi").show();
  // Select counts from 1: Btns(2) shows AllPanels[1] and hides the other two.
  for (const Object& panel : AllPanels) panel.set_active(panel == AllPanels.at(Select - 1));
}

Sequence CosmeticSlimeScript::cut(int slot, bool& done) {
  const Object knife = find_component<CosmeticCol>().Knifesss.at(slot);
  TouchButton& button = knife.get<TouchButton>();
  if (!button.enabled()) co_return;  // a second finger was on it as well
  button.disable();
  Hands.at(slot).deactivate();

  const Object slices = LipsObjs.at(slot);
  AudioSource& sound = KnifeSound.at(slot).audio();
  const bool sounds_late = slot == kRed;
  for (int i = 0; i < kSlices; ++i) {
    knife.move_local_to(PstKnife.at(i), 0.2f).ease(Ease::Linear);
    co_await seconds(0.5f);

    if (!sounds_late) sound.play_if_silent();
    knife.move_local_x(XPst.at(i), 0.2f).ease(Ease::InBack);
    co_await seconds(0.5f);

    if (sounds_late) sound.play_if_silent();
    // The parts lie on top of one another, filled to 1, 0.8, 0.6, 0.4 and 0.2, so removing the
    // longest one left shortens the stick by a fifth.
    LipsParts.at(slot).child(i).deactivate();
    slices.child(i).show();
  }
  // The empty tube and its knife have done their work, and leave by the nearer side at once.
  put_away(knife);
  // False, because this coroutine destroys the lipstick itself below. The knife was its child
  // until put_away detached it.
  put_away(LipsParts.at(slot), false);
  co_await seconds(0.5f);

  LipsParts.at(slot).destroy();
  Layers.at(slot).fade_to(0.3f, 2);
  for (int i = 0; i < kSlices; ++i) slices.child(i).fade_to(0.5f, 2);
  done = true;
  if (slot == kBlue) log("True");
  praise();
}

void CosmeticSlimeScript::Next() { load_scene(kActivityHub); }

}  // namespace gloop
