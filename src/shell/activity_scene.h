#pragma once

#include <vector>

#include "engine/engine.h"

namespace gloop {

// Shows the one activity that is chosen from a panel. Its scene holds "click-3" and "click-4".
class ActivityScene : public Component {
 public:
  ActivityScene();

  std::vector<Object> Allactivity;
  Object ActivityPanel;

  void ClickActivity(int select);
  void Menu();
  void Next() { load_next_scene(); }

  void on_frame() override;
};

}  // namespace gloop
