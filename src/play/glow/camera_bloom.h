#pragma once

#include "engine/draw/image_effect.h"

namespace gloop {

// A glow around everything bright: the bright parts are shrunk, blurred, and laid over the picture.
class CameraBloom : public ImageEffect {
 public:
  float threshold = 0.25f;  // the brightness above which things glow
  float intensity = 1;
  float blurSize = 1;
  int blurIterations = 2;  // each one after the first doubles the glow's width
  ImageMaterial bloomMaterial{ImageMaterial::Shader::Bloom};

  void on_render_image(ImagePasses& passes, Image source, Image destination) override;
  std::vector<float> settings() const override {
    return {threshold, intensity, blurSize, static_cast<float>(blurIterations)};
  }
};

}  // namespace gloop
