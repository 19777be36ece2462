/*
 * Assembles a soft ball out of separate components. CubeSphere builds its mesh, MeshDeformer
 * springs it, and Squelch answers the touch with sounds and sparkles. The push itself comes from a
 * component on the camera, which finds the ball by casting a ray.
 */
#include "play/meshes/soft_ball.h"

#include "kit/kit.h"
#include "play/meshes/cube_sphere.h"
#include "play/meshes/mesh_deformer.h"

namespace gloop {
namespace {

// This gives 6 * 26 * 26 + 2 = 4058 vertices, all updated every frame.
constexpr int kCells = 26;
constexpr std::array kPressSounds{"squish_1", "squish_2", "squish_3", "rubber"};
constexpr std::array kReleaseSounds{"boing", "plop", "poke"};

// The object's own sound loops for as long as it is held.
class Squelch : public Touchable {
 public:
  void on_pointer_down() override {
    object().audio().play();
    object().audio().play_once(sfx(random_entry(kPressSounds)));
  }
  void on_pointer_up() override {
    object().audio().stop();
    object().audio().play_once(sfx(random_entry(kReleaseSounds)));
    // The name must match the child that add_soft_ball spawns.
    const Object sparkles = object().child("Sparkles");
    sparkles.set_position(pointer_in_world(1));
    sparkles.particles().play();
  }
};

}  // namespace

Prop add_soft_ball(const Prop& prop, Surface look, float radius) {
  prop.with<MeshRenderer>(look, order::kItem).with<CubeSphere>(kCells, radius);
  MeshDeformer& springs = prop.add<MeshDeformer>();
  // Damping stays at 5, well under 2 * sqrt(70), about 16.7, so the surface swings past its rest
  // before it settles.
  springs.springForce = 70;
  MeshDeformerInput& finger = camera().object().add<MeshDeformerInput>();
  finger.force = 85;
  finger.forceOffset = 0.32f;

  prop.looping_sound(sfx("knead")).with<Squelch>();
  prop.spawn("Sparkles").emits(sparkle_burst(), order::kEffects);
  return guide(prop, Gesture::hold());
}

}  // namespace gloop
