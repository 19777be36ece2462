#pragma once

#include "engine/engine.h"

namespace gloop {

// Turns fingers into presses on jellies, with their sounds, and drags the controllable ones.
class Raycaster : public Component {
 public:
  // How the chosen slime takes a finger: see JellyPress.
  float pressure = 0;
  float targetElevation = 0;
  float followFactor = 0;
  float maxFollow = 0;
  float aoe = 1;
  float sum = 1;

  std::vector<Object> loopReleaseSounds;  // the squish loop, and the sound of letting go
  Object slimeSoundSlider;

  AudioSource& loop_source() const { return loopReleaseSounds.at(0).audio(); }
  AudioSource& release_source() const { return loopReleaseSounds.at(1).audio(); }
  void ChangeSlimeVolume();

  void on_start() override;
  void on_frame() override;

 private:
  void press_at(Vec2 view);
  void DragDrop();
  static Object ReturnClickedObject() { return object_under(pointer().position); }

  bool playingSound = false;  // the loop has been started, and not yet ended
  Object target;
  Vec3 screenPosition;  // of the target when it was picked; z is its depth
  Vec3 offset;          // from the pointer to the target
  bool isMouseDrag = false;
};

}  // namespace gloop
