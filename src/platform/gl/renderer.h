#pragma once

#include <map>

#include "engine/draw/draw_list.h"
#include "platform/gl/darkroom.h"
#include "platform/gl/geometry_buffer.h"
#include "platform/gl/masks.h"
#include "platform/gl/pictures.h"
#include "platform/gl/program.h"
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
  // False while an image effect stands between the draw list and the screen.
  bool list_tells_all() const;

 private:
  static bool is_software();
  void load_pictures(float density);
  void draw_scene(const Viewport& viewport);
  bool opaque(const Batch& batch) const;
  void draw_batches(std::span<const Batch> batches, const Viewport& viewport);
  void draw_batch(const Batch& batch, const Viewport& viewport);
  void use_program(const Batch& batch, const Viewport& viewport);

  const bool software_ = is_software();
  bool asked_for_font_ = false;  // it is decoded from the start, as most scenes use it
  DrawList list_;
  Pictures pictures_;
  Masks masks_;
  Darkroom darkroom_;
  GeometryBuffer geometry_;
  std::map<unsigned, Program> programs_;  // by their features, built on first use
};

}  // namespace gloop::gl
