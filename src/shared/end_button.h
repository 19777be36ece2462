#pragma once

#include "shell/navigation.h"

namespace gloop {

// The numbers that the buttons at the end of a play send.
enum EndButton { kEndHome = 1, kEndStore = 2, kEndReplay = 3 };

// Other numbers do nothing.
inline void obey_end_button(int button) {
  if (button == kEndHome) go_home();
  if (button == kEndStore) open_store_page();
  if (button == kEndReplay) reload_scene();
}

}  // namespace gloop
