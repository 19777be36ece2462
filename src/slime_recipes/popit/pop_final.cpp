/*
 * Pipes four rows of slime through one shared mask, then lets a face be chosen. PipingDown moves
 * the bag and lowers the mask's cutoff while the pointer is held. The path's end sends the row's
 * message to PopFinal, which brings on the next bag or, after the fourth, the faces.
 */
#include "slime_recipes/popit/pop_final.h"

#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr int kPopPlayEntry = 20;  // of the loading screen's table

}  // namespace

void PipingDown::on_frame() {
  TweenAnimation& path = object().get<TweenAnimation>();
  if (pointer().held) {
    path.play();
    // At 60 frames a second, a path of 5 seconds takes 300 steps, from 0.331 down to 0.031.
    NewMask.get<SpriteMask>().cutoff -= kCutoffStep;
    find("CreamSound").audio().play_if_silent();
  }
  if (pointer().up) {
    path.pause();
    find("CreamSound").audio().pause();
  }
}

PopFinal::PopFinal() {
  handle("Ist", &PopFinal::Ist);
  handle("Second", &PopFinal::Second);
  handle("Third", &PopFinal::Third);
  handle("Fourth", &PopFinal::Fourth);
  handle("Emojiselect", &PopFinal::Emojiselect);
  handle("Next", &PopFinal::Next);
}

void PopFinal::on_frame() { leave_on_back_key(); }

void PopFinal::finish_row(int row) {
  Begs.at(row).destroy();
  Pops.at(row).sprite().masking = Masking::Everywhere;
}

void PopFinal::go_on_from(int row) {
  // Must free the finished row from the mask before the cutoff is reset, which would hide it
  // again.
  finish_row(row);
  Begs.at(row + 1).activate();
  Pops.at(row + 1).show();
  MaskNew.get<SpriteMask>().cutoff = kFreshCutoff;
}

void PopFinal::Ist() {
  go_on_from(0);
  Pops[0].child(0).sprite().masking = Masking::Everywhere;
}

void PopFinal::Fourth() {
  finish_row(3);
  // The last bag is gone, so none is left to pause this when the pointer goes up.
  find("CreamSound").audio().pause();
  zembra::particles_1();
  zembra::fantastic();
  for (const Object& item : EmojiItems) item.activate();
}

Sequence PopFinal::Emojiselect(int Select) {
  game().JelloEye = Select;
  zembra::click();
  EmojiItems[0].show();
  EmojiItems[0].sprite().set(Emojissss.at(Select));
  // The punch moves z too, so a pick in the middle of one starts no second.
  const bool at_rest = popObj.scale().z == 1;
  if (at_rest) popObj.punch_scale({0.3f, 0.3f, 0.1f}, 1, 2).ease(Ease::Linear);
  slide_in("next", 1.69f, Ease::Linear);
  co_await seconds(0.2f);

  popObj.set_angle(0);
}

void PopFinal::Next() { load_through_loading_screen(kPopPlayEntry); }

}  // namespace gloop
