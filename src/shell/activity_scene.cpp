/*
 * Swaps between a panel of choices and the chosen activity; Menu() brings the panel back and
 * leaves that activity active.
 */
#include "shell/activity_scene.h"

#include "shell/navigation.h"

namespace gloop {

ActivityScene::ActivityScene() {
  handle("ClickActivity", &ActivityScene::ClickActivity);
  handle("Menu", &ActivityScene::Menu);
  handle("Next", &ActivityScene::Next);
}

void ActivityScene::ClickActivity(int select) {
  find("click-3").audio().play();
  // All go off first, so just the chosen one is on afterwards.
  for (const Object& activity : Allactivity) activity.deactivate();
  Allactivity.at(select).activate();
  ActivityPanel.deactivate();
}

void ActivityScene::Menu() {
  find("click-4").audio().play();
  ActivityPanel.activate();
}

void ActivityScene::on_frame() { leave_on_back_key(); }

}  // namespace gloop
