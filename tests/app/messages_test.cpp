#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/scene_list.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/widgets/widgets.h"
#include "routes/support/child.h"
#include "shell/touch_button.h"

namespace gloop {
namespace {

std::string path_of(const Object& object) {
  const Object parent = object.parent();
  return parent ? path_of(parent) + "/" + object.name() : object.name();
}

// The faults of one built scene: each message that a button or clip sends, and that no component
// of the object it goes to has a handler for. A message goes to every component of its object that
// is not removed, switched on or off, on an active object or not.
class Listener {
 public:
  explicit Listener(std::string scene) : scene_(std::move(scene)) {}

  void walk(const Object& object) {
    for (Component* component : object.components()) {
      if (!component->removed()) look_at(object, *component);
    }
    for (const Object& child : object.children()) walk(child);
  }

  std::vector<std::string> faults;
  int checked = 0;  // messages

 private:
  void look_at(const Object& object, Component& component) {
    if (const auto* button = dynamic_cast<const TouchButton*>(&component)) {
      for (const std::string& message : {button->TouchDown, button->TouchUp}) {
        if (!message.empty()) check(object, "button", button->targetObject, message);
      }
    }
    if (const auto* button = dynamic_cast<const Button*>(&component)) {
      for (const Actions* actions : {&button->clicked, &button->pressed, &button->released}) {
        for (const Actions::Message& sent : actions->messages()) {
          check(object, "button", sent.target, sent.message);
        }
      }
    }
    if (const auto* field = dynamic_cast<const InputField*>(&component)) {
      for (const Actions* actions : {&field->tapped, &field->changed}) {
        for (const Actions::Message& sent : actions->messages()) {
          check(object, "text field", sent.target, sent.message);
        }
      }
    }
    if (const auto* slider = dynamic_cast<const Slider*>(&component)) {
      for (const Actions::Message& sent : slider->changed.messages()) {
        check(object, "slider", sent.target, sent.message);
      }
    }
    if (const auto* player = dynamic_cast<const ClipPlayer*>(&component)) {
      for (const std::string& message : player->event_messages()) {
        check(object, "clip", object, message);
      }
    }
  }

  void check(const Object& sender, const char* kind, const Object& target,
             const std::string& message) {
    ++checked;
    const auto heard = [&](Component* component) {
      return !component->removed() && component->handles(message);
    };
    if (!target) {
      faults.push_back(fmt::format("{}: the {} of {} sends \"{}\" to no object", scene_, kind,
                                   path_of(sender), message));
    } else if (!std::ranges::any_of(target.components(), heard)) {
      faults.push_back(fmt::format("{}: the {} of {} sends \"{}\" to {}, which has no handler",
                                   scene_, kind, path_of(sender), message, path_of(target)));
    }
  }

  std::string scene_;
};

// Builds every scene as the game enters it, lets its start steps run, and looks at everything that
// exists then.
TEST(EveryScene, HasAHandlerForEachMessageOfItsButtonsAndClips) {
  std::vector<std::string> faults;
  int built = 0, checked = 0;
  for (const SceneEntry& scene : scene_list()) {
    if (scene.build == nullptr) continue;
    Child child(Trial{scene.name});
    child.wait_frames(2);
    ASSERT_EQ(scene_name(), scene.name) << "it is left at once";
    Listener listener(scene.name);
    for (const Node* root : World::current().hierarchy.roots()) listener.walk(root->self);
    faults.insert(faults.end(), listener.faults.begin(), listener.faults.end());
    checked += listener.checked;
    ++built;
  }
  EXPECT_EQ(built, 76);
  EXPECT_GT(checked, 500) << "the walk must reach them";
  EXPECT_THAT(faults, testing::IsEmpty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

}  // namespace
}  // namespace gloop
