// Pictures that a scene names are loaded in the background; what is drawn must never show it.
#include <chrono>
#include <optional>
#include <thread>

#include <GLES3/gl31.h>

#include "platform/gl/bitmap.h"
#include "platform/gl/pictures.h"
#include "platform/snapshot.h"
#include "support/stage.h"

namespace gloop {
namespace {

constexpr std::array kNamed{"kit/hint_hand", "kit/props/shadow", "kit/home", "kit/next"};

// Names all of kNamed and shows none of them yet. At three times their size, they are drawn from
// finer files than the ones that naming alone asks for.
void build_row() {
  const Prop row = spawn("Row");
  for (int i = 0; const char* name : kNamed) {
    const float x = -3 + 2.0f * static_cast<float>(i++);
    row.spawn("Picture").at({x, 0}).scaled(3).picture(Sprite(name)).inactive();
  }
}

constexpr int kWarmingFrames = 100;

class LoadingAheadTest : public Stage {
 protected:
  LoadingAheadTest() : Stage({{"Row", build_row}}) {}

  // With a new renderer, from the scene change on: its pixels once all of kNamed show.
  std::vector<std::uint8_t> shown_after(int hidden_frames, int pause = 0) {
    // Software GL draws the first frame with a program in a state a byte or so apart from the
    // frames after, until the renderer has warmed them all up, as it does on the first screens.
    std::optional<Snapshot> screen;
    screen.emplace();
    for (int i = 0; i < kWarmingFrames; ++i) {
      screen->draw();
      frames(1);
    }
    load_scene("Row");
    frames(1);
    for (int i = 0; i < hidden_frames; ++i) {
      screen->draw();
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
    for (std::size_t i = 0; i < kNamed.size(); ++i) find("Row").child(i).set_active(true);
    frames(1);
    screen->draw();
    return screen->pixels();
  }
};

// After half a second hidden, the pictures have long been taken up from the background. Shown in
// the change frame, they are loaded there, and a frame or two later they are still being decoded.
TEST_F(LoadingAheadTest, APictureLooksTheSameWhenItIsDrawnBeforeAndAfterItIsTakenUp) {
  const std::vector<std::uint8_t> taken_up = shown_after(50, 10);
  for (int hidden : {0, 1, 2}) {
    EXPECT_TRUE(shown_after(hidden) == taken_up) << "hidden for " << hidden << " frames";
  }
}

class PicturesTest : public Stage {
 protected:
  // Until the background has nothing left, or for a second.
  void take_up_all() {
    for (int i = 0; i < 100 && pictures_.waiting() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      pictures_.load_some(1000);
    }
  }

  Snapshot screen_;  // for its GL context
  gl::Pictures pictures_;
};

TEST_F(PicturesTest, WhatWasLoadedAheadIsDrawnAsItIsAndWhatALeftSceneNamedIsForgotten) {
  pictures_.set_view_density(100);
  const gl::Pictures::Use hand{Sprite("kit/hint_hand"), 100}, home{Sprite("kit/home"), 100};
  pictures_.load_later(std::array{hand, home});
  EXPECT_EQ(pictures_.waiting(), 2u);
  take_up_all();
  EXPECT_EQ(pictures_.waiting(), 0u);
  const GLuint ahead = pictures_.texture(hand);
  pictures_.load(std::array{hand});
  EXPECT_EQ(pictures_.texture(hand), ahead);

  pictures_.load_later(std::array{gl::Pictures::Use{Sprite("kit/next"), 100}, home});
  EXPECT_EQ(pictures_.waiting(), 1u);  // the home button is there already
  pictures_.free_all_but(std::array{hand});
  EXPECT_EQ(pictures_.waiting(), 0u);
}

// The width of the texture that `use` draws with.
int drawn_width(const gl::Pictures& pictures, gl::Pictures::Use use) {
  GLint width = 0;
  glBindTexture(GL_TEXTURE_2D, pictures.texture(use));
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  return width;
}

TEST_F(PicturesTest, TheFontDecodedAheadServesOnlyAUseThatCallsForItsFinestFile) {
  const Sprite font("font/fill");
  const auto file_width = [](std::string suffix) {
    return gl::Bitmap::load(GLOOP_BUILD_DIR "/assets/font/fill" + suffix).width();
  };
  for (const auto& [density, suffix] : {std::pair{100.0f, "@1x.png"}, {300.0f, ".png"}}) {
    gl::Pictures pictures;
    pictures.set_view_density(100);
    pictures.decode_ahead(font);
    pictures.load(std::array{gl::Pictures::Use{font, density}});
    EXPECT_EQ(drawn_width(pictures, {font, density}), file_width(suffix)) << "at " << density;
  }
}

}  // namespace
}  // namespace gloop
