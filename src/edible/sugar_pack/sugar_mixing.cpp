/*
 * Answers the tap on the pack: turns further taps off, starts clip and stream together, and fades
 * the dusting in from second 2 to second 5.
 */
#include "edible/sugar_pack/sugar_mixing.h"

#include "shared/steps.h"
#include "shell/zembra.h"

namespace gloop {

void Sugarmixing::ClickSugar() {
  find("Hand").hide();
  MainSugar.sprite().set(SugarLayer);
  zembra::hit(MainSugar);
  zembra::click();
  zembra::but_off(MainSugar);
  MainSugar.clips().enable();
  play_stream(MainSugar.child(0));
  SuagarInTable.fade_to(1, 3).delay(2);
}

}  // namespace gloop
