#pragma once

#include "engine/engine.h"
#include "shared/drag_events.h"

namespace gloop {

// On the slime: a tap stamps the chosen topping there, above all earlier ones.
class EatScript1 : public Touchable, public DragEvents {
 public:
  Object squeez;  // carries the sound of a stamp

  void AddMask(float x, float y);
  void on_pointer_down() override;

 private:
  int A = 3;  // the sorting order of the last stamp
};

// A silent stamp with templates of its own; the copies go below "ContainerA".
class EatRect1 : public Component {
 public:
  std::vector<Object> Chrac;  // the templates, by GameManager::Topval
  float xay = 0, yay = 0;     // where it last stamped
  int AAA = 0;                // calls of DONEhAND

  void AddMask(float x, float y);
  void DONEhAND() { ++AAA; }
};

}  // namespace gloop
