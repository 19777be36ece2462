#pragma once

#include "engine/engine.h"

namespace gloop {

// A start screen whose buttons are 2D colliders that sink under the finger. No scene has one at
// present.
class StartMain : public Component {
 public:
  Object back_ground;
  std::vector<Sprite> back_list;  // the background is one of these

  void OnPressStart() { load_scene(1); }

  void on_start() override { back_ground.sprite().set(random_entry(back_list)); }
  void on_frame() override;

 private:
  void press(const Touch& touch);
  void release(const Touch& touch);

  Object pressed_;
};

}  // namespace gloop
