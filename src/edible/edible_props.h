#pragma once

// The props that several scenes of the edible chains share.

#include "edible/drag_eadible.h"
#include "edible/edible_step.h"
#include "kit/kit.h"

namespace gloop {

inline constexpr Folder kFood{"edible/props"};

inline constexpr Color kOilYellow = rgb(0xffd84a);

// Gives the controller scissors, which wait off the left edge with their button off.
Prop add_scissors(PackStep& scene, std::string cut_sound);

// Gives the controller the bag, the scissors and the oil that go into its MainBowl. The oil has
// no drag component yet.
void add_marshmallows_and_oil(MarshmallowStep& scene);

// "Tp1" and "MixingSound", which all tools of a scene share.
void add_stir_effects(Vec2 at, const ParticleStyle& particles, Sound loop);
// A tool that works `mix`, with a progress bar of the name `bar`.
Prop stir_tool(std::string name, Sprite picture, Vec3 at, const Object& mix, std::string bar);

// The hotplate under the pan and the pot.
Prop add_stove(Vec2 at);

// On the button "next": plays the scene's closing show as the button sets off to come in.
class Finale : public Component {
 public:
  explicit Finale(std::function<Sequence()> show) : show_(std::move(show)) {}

  void on_start() override { run(await_cue()); }

 private:
  Sequence await_cue();

  std::function<Sequence()> show_;
};

// Keeps a hint hand on the first of several things that is still there to be dragged.
class LeadingHand : public Component {
 public:
  struct Move {
    Object thing;
    Object target;
  };
  explicit LeadingHand(std::vector<Move> moves) : moves_(std::move(moves)) {}

  void on_frame() override;

 private:
  std::vector<Move> moves_;
};

}  // namespace gloop
