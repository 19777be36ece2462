#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/stage.h"

namespace gloop {

// Writes what its object is told into a diary, as "Bowl enter Egg".
class Witness : public Component {
 public:
  explicit Witness(std::vector<std::string>* diary) : diary_(diary) {}

  std::function<void(Object)> when_entered;
  int stays = 0;

  void on_trigger_enter(Object other) override {
    note("enter", other);
    if (when_entered) when_entered(other);
  }
  void on_trigger_stay(Object) override { ++stays; }
  void on_trigger_exit(Object other) override { note("exit", other); }
  void on_collision(const Collision& collision) override { note("hit", collision.other); }
  void on_particle_contact(Object other) override { note("sprayed", other); }

 private:
  void note(const std::string& what, const Object& other) {
    diary_->push_back(object().name() + ' ' + what + ' ' + other.name());
  }

  std::vector<std::string>* diary_;
};

class PhysicsStage : public Stage {
 protected:
  using Lines = std::vector<std::string>;

  Prop watched(std::string name) { return spawn(std::move(name)).with<Witness>(&diary); }

  // What has been told since the last call, after enough frames for a physics step.
  Lines told() {
    frames(2);
    return std::exchange(diary, {});
  }

  Lines diary;
};

}  // namespace gloop
