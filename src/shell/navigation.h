#pragma once

#include "engine/engine.h"

namespace gloop {

// Places in the scene list that many scenes load.
inline constexpr int kMainMenu = 0;
inline constexpr int kIngredientShop = 2;
inline constexpr int kBaseMixing = 5;
inline constexpr int kActivityHub = 9;
inline constexpr int kSelectionHub = 14;
inline constexpr int kHandSlimeChooser = 19;

// The entry of the loading screen's table that it will load.
int& loading_screen_entry();
void load_through_loading_screen(int entry);

// To the selection hub, as the home buttons go.
void go_home();
// For on_frame(): loads the scene while the back key is held.
void leave_on_back_key(int scene = kSelectionHub);

// For a scene whose controller has no ear for the back key: it leads to the selection hub.
class BackToHub : public Component {
 public:
  void on_frame() override { leave_on_back_key(); }
};

// The same for a scene that is played without music.
class OnkeyBack : public BackToHub {
 public:
  void on_start() override { find("BGS").audio().volume = 0; }
};

class Homebtn : public Touchable {
 public:
  Homebtn() { handle("Home", &Homebtn::Home); }

  void Home() { go_home(); }
  void on_pointer_down() override { Home(); }
};

}  // namespace gloop
