#pragma once

#include "engine/engine.h"

namespace gloop {

// Sends up bubbles at the world's x = 0, 1, 2 or 3, for as long as it is active.
class SoapBubblesGun : public Component {
 public:
  Object soapBubblePrefab;
  float rate = 2;  // bubbles a second
  std::vector<Object> popSounds;

  void ShootBubble() const;
  void PlayPopSound() const { random_entry(popSounds).audio().play(); }

  void on_start() override;
  void on_frame() override;

 private:
  float time = 0;  // seconds since the last bubble
};

// Rises and sways until it is touched or its time is up. It is a child of its gun.
class SoapBubble : public Touchable {
 public:
  float upSpeed = 1;        // units a second,
  float upSpeedFork = 0;    // give or take this much
  float sideMagnitude = 0;  // units, give or take half
  float sideFrequency = 0;  // radians a second, likewise
  float lifetime = 5;       // seconds
  Object explodeParticles;
  Object renderer;  // has the picture
  Object collider;  // has the round 2D collider that takes the touch

  void Explode();

  void on_start() override;
  void on_frame() override;
  void on_pointer_down() override { Explode(); }

 private:
  float life = 0;
  Vec2 initialPos;
};

}  // namespace gloop
