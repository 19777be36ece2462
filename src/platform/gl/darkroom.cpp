/*
 * Lends an ImageEffect off-screen pictures and runs its passes over them. In each frame begin()
 * gives a picture for the scene, then develop() hands that picture and the screen to the effect,
 * which calls back into take_temporary(), blit() and release(). An Image is just an index into
 * pictures_ with a size, or kScreen for the viewport given to begin(). Pictures and shader
 * programs are made when first needed and kept.
 */
#include "platform/gl/darkroom.h"

#include "platform/gl/bloom_shader.h"

namespace gloop::gl {
namespace {

constexpr int kScreen = -1;  // as an Image::id

}  // namespace

Viewport Darkroom::begin(const Viewport& screen) {
  if (screen.width != screen_.width || screen.height != screen_.height) free_pictures();
  // Takes back the last frame's scene, and any temporary that the effect did not release.
  for (Picture& picture : pictures_) picture.taken = false;
  screen_ = screen;
  scene_ = take_temporary(screen.width, screen.height);
  return viewport_of(scene_);
}

void Darkroom::develop(ImageEffect& effect) {
  glDisable(GL_BLEND);
  // An empty layout, so that no attributes enabled for other drawing are read.
  glBindVertexArray(no_vertices_.name());
  effect.on_render_image(*this, scene_, {kScreen, screen_.width, screen_.height});
}

Image Darkroom::take_temporary(int width, int height) {
  // A very small window must not ask GL for an empty texture.
  width = std::max(width, 1);
  height = std::max(height, 1);
  const auto fits = [&](const Picture& p) {
    return !p.taken && p.width == width && p.height == height;
  };
  // If nothing fits, this is the size of the list, and so the index of the picture added next.
  const auto id = static_cast<int>(std::ranges::find_if(pictures_, fits) - pictures_.begin());
  if (id == std::ssize(pictures_)) {
    pictures_.push_back({RenderTarget(make_color_texture(width, height)), width, height});
  }
  pictures_[id].taken = true;
  return {id, width, height};
}

void Darkroom::blit(Image source, Image target, const ImageMaterial& material, int pass) {
  viewport_of(target).bind();
  if (target.id != kScreen) {
    constexpr GLenum kContents = GL_COLOR_ATTACHMENT0;
    // The pass covers the whole picture, so GL need not keep what was there. The screen is left
    // out, because its viewport may be only a part of the framebuffer.
    glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &kContents);
  }

  // Software GL's fast path takes only a mix that does not brighten the glow, and blends it wrongly
  // (see the shader). Keeping a mix off it costs a few tenths of a millisecond, so only those are.
  const auto intensity = material.numbers.find("_BloomIntensity");
  const bool off_fast_path =
      pass == kBloomMixPass && intensity != material.numbers.end() && intensity->second <= 1;
  const Program& program = program_for(pass, off_fast_path);
  program.use();
  glUniform2f(program.uniform("texel"), 1.0f / source.width, 1.0f / source.height);
  for (const auto& [name, number] : material.numbers) {
    glUniform1f(program.uniform(name.c_str()), number);
  }
  for (const auto& [name, vector] : material.vectors) {
    glUniform4fv(program.uniform(name.c_str()), 1, vector.data());
  }
  int unit = 0;
  for (const auto& [name, image] : material.images) {
    const GLint sampler = program.uniform(name.c_str());
    // This pass does not read the image, so it takes up no unit.
    if (sampler < 0) continue;
    // Counts from unit 1, because unit 0 belongs to the source, whose sampler keeps its default of
    // 0.
    glUniform1i(sampler, ++unit);
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, pictures_.at(image.id).target.texture());
  }
  // Done last, so that unit 0 stays active for code that binds a texture without choosing a unit,
  // as Masks does.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, pictures_.at(source.id).target.texture());
  if (pass == kBloomMixPass) {
    copy(source, target);
    glEnable(GL_BLEND);
    // Gives glow x (1 - picture) + picture: a glow of 0.4 over 0.5 comes to 0.7, and never passes
    // 1 while both are at most 1.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE);
  }
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glDisable(GL_BLEND);
}

void Darkroom::copy(Image source, Image target) {
  const Viewport from = viewport_of(source), to = viewport_of(target);
  // Only the read side is bound here, since blit() has already bound the target for drawing.
  // Afterwards both sides are the target again.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
  glBlitFramebuffer(from.left, from.bottom, from.left + from.width, from.bottom + from.height,
                    to.left, to.bottom, to.left + to.width, to.bottom + to.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, to.framebuffer);
}

Viewport Darkroom::viewport_of(Image image) const {
  if (image.id == kScreen) return screen_;
  return {pictures_.at(image.id).target.framebuffer(), 0, 0, image.width, image.height};
}

const Program& Darkroom::program_for(int pass, bool off_fast_path) {
  return programs_
      .try_emplace(
          2 * pass + off_fast_path, kFullScreenVertexShader, kBloomFragmentShader,
          "#define PASS " + std::to_string(pass) + (off_fast_path ? "\n#define OFF_FAST_PATH" : ""))
      .first->second;
}

}  // namespace gloop::gl
