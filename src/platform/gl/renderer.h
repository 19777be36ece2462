#pragma once

#include <map>
#include <memory>

#include "engine/draw/draw_list.h"
#include "platform/gl/darkroom.h"
#include "platform/gl/geometry_buffer.h"
#include "platform/gl/masks.h"
#include "platform/gl/pictures.h"
#include "platform/gl/program.h"
#include "platform/gl/still_shapes.h"
#include "platform/gl/viewport.h"

namespace gloop::gl {

// Draws the current World. An OpenGL ES 3.0 context must be current for as long as it lives.
class Renderer {
 public:
  void draw(const Viewport& viewport) {
    prepare(viewport.density());
    paint(viewport);
  }
  // Makes the current World's picture ready to paint: its draw list, and the pictures it shows at
  // `density` pixels to a view unit.
  const DrawList& prepare(float density);
  // Paints what prepare() made.
  void paint(const Viewport& viewport);
  // False if the draw list alone does not tell whether the picture would be the one last painted:
  // an image effect was switched on or off, or its settings changed, since.
  bool list_tells_all() const;
  // Draws nothing, into no pixel, with the next sprite program and state that no frame may have
  // used yet, so that software GL builds its code for them now and not in a scene change's frame.
  // False once all have been drawn. The GL state is left as it was.
  bool warm_up(const Viewport& viewport);

 private:
  static bool is_software();
  void load_pictures(float density);
  void draw_scene(const Viewport& viewport);
  bool opaque(const Batch& batch) const;
  void draw_batches(std::span<const Batch> batches, const Viewport& viewport);
  void draw_batch(const Batch& batch, const Viewport& viewport);
  void draw_triangles(const Batch& batch, const Viewport& viewport, GLuint texture);
  void use_program(const Batch& batch, const Viewport& viewport);
  const Program& program_for(unsigned key);

  // What stood between the draw list and the screen.
  struct Effect {
    const ImageEffect* effect = nullptr;
    std::vector<float> settings;
    int scene = 0;  // World::scenes_loaded()
    bool operator==(const Effect&) const = default;
  };
  static Effect running_effect();

  const bool software_ = is_software();
  Effect painted_effect_;
  bool asked_for_font_ = false;  // it is decoded from the start, as most scenes use it
  DrawList list_;
  Pictures pictures_;
  Masks masks_;
  Darkroom darkroom_;
  StillShapes still_shapes_;
  GeometryBuffer geometry_;
  std::map<unsigned, Program> programs_;  // by their features, built on first use
  int paints_in_scene_ = 0;
  std::size_t warmed_ = 0;  // of the programs and states that warm_up() goes through
  struct WarmUpPictures;
  std::shared_ptr<const WarmUpPictures> warm_up_pictures_;
};

}  // namespace gloop::gl
