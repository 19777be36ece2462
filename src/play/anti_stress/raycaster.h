#pragma once

#include "engine/engine.h"
#include "play/anti_stress/jelly_vertex.h"

namespace gloop {

// Turns fingers into presses on jellies, with their sounds, and drags the controllable ones.
class Raycaster : public Component {
 public:
  JellyPress press;                       // of the chosen slime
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
