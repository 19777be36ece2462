#pragma once

#include "engine/engine.h"

namespace gloop {

// The hand-print scene: dresses the slime "Flav" and keeps the prints for EatScript2.
class handScript : public Component {
 public:
  std::vector<Sprite> Layers;       // the slime, by ColorVal
  std::vector<Object> handsprefab;  // the print templates, by ColorVal

  handScript();

  void N();  // next
  void Btn(int button);

  void on_start() override;
  void on_frame() override;
};

}  // namespace gloop
