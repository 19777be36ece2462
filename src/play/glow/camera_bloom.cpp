/*
 * Makes the bright parts of a picture glow. A bright pass fills a quarter-size image, a chain of
 * temporary images shrinks and regrows it, and the last pass mixes it over the source. Each
 * temporary taken is released before the call ends.
 */
#include "play/glow/camera_bloom.h"

namespace gloop {
namespace {

enum Pass { kBrightPass, kBlurDown, kBlurUp, kMix };

}  // namespace

void CameraBloom::on_render_image(ImagePasses& passes, Image source, Image destination) {
  Image glow = passes.take_temporary(source.width / 4, source.height / 4);
  bloomMaterial.numbers["_Spread"] = blurSize;
  bloomMaterial.vectors["_ThresholdParams"] = {1, -threshold, 0, 0};
  passes.blit(source, glow, bloomMaterial, kBrightPass);

  // The old image is released only after the blit has read it.
  const auto blur = [&](int width, int height, Pass pass) {
    const Image blurred = passes.take_temporary(width, height);
    passes.blit(glow, blurred, bloomMaterial, pass);
    passes.release(glow);
    glow = blurred;
  };
  // With blurIterations at 3, a glow 400 wide goes to 200, 100, 200 and 400. At 1 or less neither
  // loop runs.
  for (int i = 1; i < blurIterations; ++i) blur(glow.width / 2, glow.height / 2, kBlurDown);
  for (int i = 1; i < blurIterations; ++i) blur(glow.width * 2, glow.height * 2, kBlurUp);

  bloomMaterial.numbers["_BloomIntensity"] = intensity;
  bloomMaterial.images["_BloomTex"] = glow;
  passes.blit(source, destination, bloomMaterial, kMix);
  passes.release(glow);
}

}  // namespace gloop
