#pragma once

#include "engine/engine.h"

namespace gloop {

// The squeeze toy's scene: dresses the toy, and keeps the music quiet while it is played with.
class MainDeform : public Component {
 public:
  MainDeform() { handle("Next", &MainDeform::Next); }

  std::vector<Sprite> Deform;  // the textures, by look
  Object DeformObj;

  void Next();  // back to the list of looks

  void on_start() override;
  void on_frame() override;
};

}  // namespace gloop
