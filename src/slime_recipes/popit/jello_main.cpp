#include "slime_recipes/popit/jello_main.h"

#include "shared/end_button.h"
#include "shell/game_manager.h"
#include "shell/music.h"

namespace gloop {

void JelloMain::on_start() {
  put_face_on();
  music().volume = 0.1f;
}

// Not found by name: the old jelly, which has a face too, lasts until the end of the frame.
void JelloMain::put_face_on() const {
  JelloObj[0].child("JelloEye").sprite().set(Eyes.at(game().JelloEye));
}

void JelloMain::replace_jelly() {
  JelloObj[0].destroy();
  JelloObj[0] = JelloObj[1].copy();
  put_face_on();
}

void JelloMain::Btn(int Select) {
  if (Select == kEndStore) log("Any other platform");
  obey_end_button(Select == 4 ? kEndReplay : Select);
}

}  // namespace gloop
