#pragma once

#include <vector>

#include "engine/draw/drawable.h"

namespace gloop {

// A value drawn anew for each particle.
struct Range {
  float low = 0;
  float high = low;
};

struct ParticleStyle {
  std::vector<Sprite> pictures;       // one at random for each particle
  std::vector<Color> colors{kWhite};  // likewise
  int burst = 0;                      // particles at once when it begins to play
  float rate = 0;                     // particles a second after that,
  float duration = 1;                 // for this long,
  bool loop = false;                  // or until it is stopped
  Range life{0.6f, 1};                // seconds
  Range speed{1, 2};
  float direction = 90;   // degrees, in the world: it does not turn with the object
  float spread = 360;     // the width of the fan around it
  Vec2 area;              // the size of the box around the pivot in which they appear
  float gravity = 0;      // units a second squared, downwards
  float drag = 0;         // the share of its speed that a particle loses in a second
  Range size{1, 1};       // times the picture's own
  float end_size = 1;     // times its size at birth
  Range spin{0, 0};       // degrees a second; spinning particles are born at any angle
  float fade = 0.3f;      // the last share of its life in which a particle fades
  float floor = -1000;    // the world y at which a particle ends, such as a bowl's surface
  bool contacts = false;  // tell the object's components when one touches a 3D collider
};

// Particles live in the world: they stay behind when the object moves, and ignore its scale.
class Particles : public Drawable {
 public:
  explicit Particles(ParticleStyle look, int sorting_order = 0) : style(std::move(look)) {
    order = sorting_order;
  }

  ParticleStyle style;
  bool play_on_start = false;

  // Begins to emit, or goes on after pause(). A burst is thrown again at each call.
  void play();
  void play_if_idle();
  // Emits no more; the particles in the air live on.
  void stop() { emitting_ = paused_ = false; }
  // Like stop(), but play() goes on where it left off.
  void pause();
  void clear() { particles_.clear(); }
  bool playing() const { return emitting_; }

  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void draw(Painter& painter) const override;

  // For the engine: moves the particles of every system by one frame.
  static void advance_all();

 protected:
  struct Particle {
    Vec3 position;
    Vec2 velocity;
    Sprite picture;
    Color color;
    float age, life, size, angle, spin;
    bool touched = false;
  };
  const std::vector<Particle>& particles() const { return particles_; }  // oldest first

 private:
  void emit(int count);
  void advance(float time);
  void report_contacts();

  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
  bool paused_ = false;
};

}  // namespace gloop
