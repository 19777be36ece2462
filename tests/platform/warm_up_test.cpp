// Warming software GL up between frames, for the programs and states that no frame has used yet.
#include <GLES3/gl3.h>

#include "engine/widgets/plate.h"
#include "platform/gl/renderer.h"
#include "platform/gl/texture.h"
#include "platform/snapshot.h"
#include "support/stage.h"

namespace gloop {
namespace {

constexpr int kWidth = 96, kHeight = 64;

// What a frame's drawing sets and the warm-up may change.
std::vector<GLint> gl_state() {
  std::vector<GLint> state;
  for (GLenum name : {GL_BLEND, GL_SCISSOR_TEST}) state.push_back(glIsEnabled(name));
  for (GLenum name : {GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA, GL_BLEND_DST_ALPHA,
                      GL_FRAMEBUFFER_BINDING, GL_CURRENT_PROGRAM, GL_VERTEX_ARRAY_BINDING,
                      GL_ARRAY_BUFFER_BINDING, GL_ACTIVE_TEXTURE, GL_VIEWPORT, GL_SCISSOR_BOX}) {
    GLint values[4] = {};
    glGetIntegerv(name, values);
    state.insert(state.end(), std::begin(values), std::end(values));
  }
  for (GLenum unit : {GL_TEXTURE0, GL_TEXTURE1}) {
    GLint active = 0, bound = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glActiveTexture(unit);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glActiveTexture(active);
    state.push_back(bound);
  }
  return state;
}

std::vector<std::uint8_t> pixels_of(const gl::RenderTarget& target) {
  std::vector<std::uint8_t> pixels(kWidth * kHeight * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

class WarmUpTest : public Stage {
 protected:
  Snapshot screen_;  // for its GL context
};

// Each step draws with another program and state, into the picture on the screen but into none of
// its pixels, and puts back every setting that a frame's drawing or the window relies on.
TEST_F(WarmUpTest, EachStepLeavesThePictureAndTheGlStateAsTheyWere) {
  camera().background = rgb(0x203040);
  spawn("plate").with<Plate>(Rect{-2, -1, 2, 1}, rgb(0xf0a020));
  frames(1);
  gl::RenderTarget target(gl::make_color_texture(kWidth, kHeight));
  const gl::Viewport view{target.framebuffer(), 0, 0, kWidth, kHeight};
  gl::Renderer renderer;
  renderer.draw(view);
  const gl::Texture other = gl::make_grey_texture(2, 2);

  // Settings unlike any that the warm-up uses.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 2, 30, 40);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_DST_ALPHA);
  glViewport(3, 4, 50, 60);
  glUseProgram(0);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, other.name());
  glActiveTexture(GL_TEXTURE1);

  const std::vector<std::uint8_t> picture = pixels_of(target);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const std::vector<GLint> state = gl_state();
  int steps = 1;
  for (; renderer.warm_up(view); ++steps) {
    ASSERT_EQ(gl_state(), state) << "step " << steps;
  }
  EXPECT_EQ(gl_state(), state);
  EXPECT_GT(steps, 20);
  EXPECT_FALSE(renderer.warm_up(view)) << "once all are warm, nothing is left to do";
  EXPECT_EQ(pixels_of(target), picture);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace gloop
