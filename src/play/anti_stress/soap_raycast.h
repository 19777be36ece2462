#pragma once

#include "engine/engine.h"

namespace gloop {

// Throws shavings from under a finger that moves over an object tagged "Soap".
class SoapRaycast : public Component {
 public:
  Object soapParticles;
  float emissionThreshold = 2;  // pixels a frame

  bool cutting() const { return emitting; }

  void on_frame() override;
  void on_disable() override { emitting = false; }

 private:
  void stop();

  Vec2 previousPos;  // in pixels, in the last frame over the soap
  bool emitting = false;
};

// One of the sounds, at random, whenever a particle of the object hits something.
class ParticleSound : public Component {
 public:
  std::vector<Object> collisionSounds;

  void on_particle_contact(Object /*other*/) override {
    random_entry(collisionSounds).audio().play();
  }
};

}  // namespace gloop
