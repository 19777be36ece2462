#pragma once

// For the sources of this folder only.

#include <optional>

#include "engine/physics/rig.h"
#include "engine/physics/shape_match.h"
#include "engine/physics/soft_body.h"

namespace gloop {

// The simulation behind a running SoftBody: a ring of small Box2D discs. Box2D stops each of them
// at walls; this class adds the springs that make them one body. The springs pull towards the rest
// shape, which has no mirror image, so no fold can last.
class Jelly {
 public:
  Jelly(b2World& world, SoftBody& body);
  Jelly(const Jelly&) = delete;
  ~Jelly();

  const std::shared_ptr<Presence> presence;

  // --- For Space2D, in this order. pull() and feel() go round each of Box2D's substeps. ---

  void begin_step();
  void pull(float time);
  void feel();
  void end_step();
  void keep_out_of(const Jelly& other);

  // --- For the SoftBody ---

  // False before the first step, and after the game has put the object somewhere else.
  bool formed() const;
  Figure figure() const;
  Vec2 velocity() const { return formed() ? mean(velocities_) : launch_; }
  void add_velocity(Vec2 change);

  bool held() const { return grip_.has_value(); }
  void grab(Vec2 finger);
  void drag(Vec2 finger);
  void let_go() { grip_.reset(); }

  // Puts the object where the body is after `time` more seconds, between the last two steps: there
  // are fewer of those than frames. Returns how much it is stretched along its own axes.
  Vec2 show(float time);
  const std::vector<Vec2>& shown() const { return shown_; }
  // Moves points of the picture to where they show in the world.
  void carry(std::vector<Vec2>& points) const;
  // The speed of a hard landing since the last call, or 0.
  float take_landing() { return std::exchange(landing_, 0.0f); }

 private:
  struct Grip {
    std::vector<float> weights;  // how firmly each mass is held; they add up to 1
    Vec2 offset;                 // from the finger to the weighted middle of the masses
    Vec2 finger;
  };

  void form();
  void dissolve();
  std::vector<Vec2> springs(const Match& match) const;
  void add_grip(std::vector<Vec2>& accelerations) const;
  void add_righting(const Match& match, std::vector<Vec2>& accelerations) const;
  void keep_order(Vec2 centre);
  void keep_closed();
  float spin(Vec2 centre, std::span<const Vec2> motions) const;

  b2World& world_;
  SoftBody& body_;
  RestShape rest_;
  Vec2 scale_;  // from the picture's units to the rest shape's
  std::vector<b2Body*> masses_;
  // A hard disc kept at the middle. What stops it stops all masses, so nothing can cut through.
  b2Body* core_ = nullptr;
  std::vector<Vec2> positions_, velocities_, previous_, shown_;
  Vec2 placed_at_;  // the object's position when it was last written here
  Vec2 launch_;     // the velocity with which it will form
  float lag_ = 0;   // seconds from the previous step to what is shown
  std::optional<Grip> grip_;
  Vec2 approach_;          // the velocity before this step
  Vec2 shove_;             // what contacts have added to it
  bool touching_ = false;  // in the last step
  float quiet_time_ = 0;
  float landing_ = 0;
};

}  // namespace gloop
