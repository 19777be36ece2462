#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace gloop {

// A picture that the renderer holds. Sizes are in pixels.
struct Image {
  int id = 0;
  int width = 0;
  int height = 0;
};

// A full-screen shader of several passes, and the values that they read by name.
struct ImageMaterial {
  enum class Shader { Bloom };

  Shader shader = Shader::Bloom;
  std::map<std::string, float> numbers;
  std::map<std::string, std::array<float, 4>> vectors;
  std::map<std::string, Image> images;
};

// What a renderer offers to an ImageEffect.
class ImagePasses {
 public:
  virtual ~ImagePasses() = default;

  // In the format of the rendered picture, and with undefined contents.
  virtual Image take_temporary(int width, int height) = 0;
  virtual void release(Image temporary) = 0;
  // Discards what `target` holds, and draws `source` all over it through one pass of the shader.
  virtual void blit(Image source, Image target, const ImageMaterial& material, int pass) = 0;
};

// On the camera's object: while it is switched on, it stands between the picture and the screen.
class ImageEffect : public Component {
 public:
  virtual void on_render_image(ImagePasses& passes, Image source, Image destination) = 0;
  // All that the result depends on but the picture: the same settings over the same picture give
  // the same result, so that a still picture need not be drawn again.
  virtual std::vector<float> settings() const = 0;
};

}  // namespace gloop
