/*
 * Draws the same moving sprites in two ways and compares the median frame times. One way is a
 * World whose Swarm component moves 2,000 child objects, drawn by Snapshot; the other is BareLoop,
 * which fills one vertex buffer by hand. Both take their positions from place_of(), so they differ
 * in the work around the picture and not in its layout.
 */
#include "bench/sprites.h"

#include <fmt/format.h>

#include "bench/timing.h"
#include "drive/playthrough.h"
#include "engine/engine.h"
#include "platform/gl/bitmap.h"
#include "platform/gl/program.h"
#include "platform/gl/texture.h"
#include "platform/snapshot.h"

namespace gloop {
namespace {

constexpr int kSprites = 2000;
constexpr int kRounds = 10;  // the two take turns, so that both meet the same load on the machine
constexpr int kFramesInRound = 30;
constexpr char kPicture[] = "kit/next";
constexpr float kScale = 0.25f;

// A grid of 50 columns and 40 rows, on which each sprite circles its home. Sprite 123 is in column
// 23 and row 2, so its home is (-0.26, -2.51). The factor 7 keeps neighbours out of step.
Vec2 place_of(int sprite, int frame) {
  const Vec2 home{static_cast<float>(sprite % 50) * 0.18f - 4.4f,
                  static_cast<float>(sprite / 50) * 0.145f - 2.8f};
  return home + direction(static_cast<float>(sprite * 7 + frame * 3)) * 0.1f;
}

class Swarm : public Component {
 public:
  void on_frame() override {
    // Numbers the children in their order, which gives them the places that BareLoop computes from
    // its loop index.
    int index = 0;
    for (const Object& sprite : object().children()) {
      sprite.set_local_position(place_of(index++, frame_count()));
    }
  }
};

void build_swarm() {
  const Prop swarm = spawn("Swarm").with<Swarm>();
  for (int i = 0; i < kSprites; ++i) swarm.spawn("Dot").picture(Sprite(kPicture)).scaled(kScale);
}

// One texture, one buffer and one draw call a frame.
class BareLoop {
 public:
  void draw(int frame) {
    // Keeps the memory of the last frame, so later frames need not allocate.
    vertices_.clear();
    for (int i = 0; i < kSprites; ++i) {
      const Vec2 place = place_of(i, frame);
      // Two triangles that share a diagonal. Six corners of four floats make 48,000 floats a frame
      // for 2,000 sprites.
      for (const Vec2 uv : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        const Vec2 corner{blend(bounds_.left, bounds_.right, uv.x),
                          blend(bounds_.top, bounds_.bottom, uv.y)};
        const Vec2 point = place + corner * kScale;
        // Scales the view to GL's range of -1 to 1 here, since the vertex shader passes the
        // position on unchanged.
        vertices_.insert(vertices_.end(), {point.x / kView.right, point.y / kView.top, uv.x, uv.y});
      }
    }
    // The state is set anew in each frame, because the engine draws between the rounds and may
    // leave another.
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer());
    glViewport(0, 0, Snapshot::kWidth, Snapshot::kHeight);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // This blending expects colours that are already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    glBindVertexArray(layout_.name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(float), vertices_.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glDrawArrays(GL_TRIANGLES, 0, kSprites * 6);
    // Waits for GL to finish, so that the drawing falls within the lap that times it.
    glFinish();
  }

 private:
  static gl::Texture load_texture() {
    // Halving twice leaves a quarter of the size, the same factor as kScale.
    const gl::Bitmap bitmap =
        gl::Bitmap::load(fmt::format("{}/{}@1x.png", catalog::folder(), kPicture))
            .halved()
            .halved();
    return gl::make_color_texture(bitmap.width(), bitmap.height(), bitmap.pixels());
  }

  gl::Program program_{
      "layout(location = 0) in vec4 corner; out vec2 uv;"
      "void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; }",
      "uniform sampler2D picture; in vec2 uv; out vec4 result;"
      "void main() { result = texture(picture, uv); }"};
  gl::RenderTarget target_{gl::make_color_texture(Snapshot::kWidth, Snapshot::kHeight)};
  gl::Texture texture_ = load_texture();
  gl::VertexArray layout_;
  gl::Buffer buffer_;
  Rect bounds_ = Sprite(kPicture).bounds();
  std::vector<float> vertices_;
};

}  // namespace

void time_sprites() {
  open_baked_assets();
  World world({{"Swarm", build_swarm}}, 1);
  world.start();
  // Has to come before BareLoop, whose members create GL objects as soon as it is made.
  Snapshot screen;
  BareLoop bare;

  std::vector<double> ours, least;
  Stopwatch watch;
  for (int round = 0; round < kRounds; ++round) {
    for (int i = 0; i < kFramesInRound; ++i) {
      world.tick();
      screen.draw();
      ours.push_back(watch.lap());
    }
    for (int i = 0; i < kFramesInRound; ++i) {
      // Carries the movement on from the engine's last frame without advancing the world.
      bare.draw(world.frame + i);
      least.push_back(watch.lap());
    }
  }
  // Each median is of 300 frames, so the few that load or warm up hardly count.
  fmt::print("{} sprites: {:.2f} ms a frame, {:.2f} times a bare GL loop ({:.2f} ms)\n", kSprites,
             percentile(ours, 50), percentile(ours, 50) / percentile(least, 50),
             percentile(least, 50));
}

}  // namespace gloop
