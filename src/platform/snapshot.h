#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gloop {

// Draws the current World through the game's own renderer, without a window or a display. It may
// outlive a World and go on with the next.
class Snapshot {
 public:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 640;

  // Throws std::runtime_error if there is no OpenGL ES 3.0.
  Snapshot();
  ~Snapshot();

  // Returns when the picture is finished, so that it can be timed. The first call after a scene
  // change also loads the scene's pictures.
  void draw();

  // What draw() drew last: red, green, blue and alpha bytes, in rows from the top.
  std::vector<std::uint8_t> pixels() const;
  // Writes pixels(). Throws std::runtime_error if the file cannot be written.
  void save_png(const std::string& path) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace gloop
