/*
 * Opens the mixer on different SDL audio drivers and checks what it logs or plays. The driver and
 * its environment variables must be set before the Mixer is built, since it opens its device then.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/stage.h"

namespace gloop {
namespace {

class SoundDevice : public Stage {
 protected:
  static void use_driver(const char* name) {
    // Override priority wins over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
  }
  // The hint belongs to the whole process and would otherwise carry over into later tests.
  ~SoundDevice() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
};

TEST_F(SoundDevice, WithoutOneTheGamePlaysOn) {
  use_driver("none at all");
  Mixer mixer;
  spawn("click").sound(sfx("button")).audio().play();
  frames(1);
  mixer.update();
  EXPECT_FALSE(mixer.has_device());
  EXPECT_THAT(world.take_log(), testing::ElementsAre(testing::HasSubstr("No sound device")));
}

// With nothing to play on, ALSA would say so in many lines of its own before the game's one.
TEST_F(SoundDevice, WithoutACardOnlyTheGameSaysSo) {
  const auto config =
      std::filesystem::temp_directory_path() / ("gloop-alsa-" + std::to_string(getpid()));
  // The temporary stream closes at the end of this statement, so the file is complete before ALSA
  // reads it.
  std::ofstream(config) << "# no cards and no devices\n";
  SDL_setenv("ALSA_CONFIG_PATH", config.c_str(), 1);
  use_driver("alsa");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Mixer().has_device());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  unsetenv("ALSA_CONFIG_PATH");
  std::filesystem::remove(config);
  EXPECT_THAT(world.take_log(), testing::ElementsAre(testing::HasSubstr("No sound device")));
}

TEST_F(SoundDevice, HearsWhatTheWorldPlays) {
  const auto recording =
      std::filesystem::temp_directory_path() / ("gloop-sound-" + std::to_string(getpid()));
  use_driver("disk");
  SDL_setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  float peak = 0;
  {
    Mixer mixer;
    ASSERT_TRUE(mixer.has_device());
    // A loop still sounds however late the device starts writing.
    spawn("click").looping_sound(sfx("button")).audio().play();
    mixer.update();
    // Waits up to ten seconds, rereading the whole recording each time, and stops as soon as
    // something is audible.
    for (int tries = 0; tries < 500 && peak < 0.05f; ++tries) {
      SDL_Delay(20);
      std::ifstream file(recording, std::ios::binary);
      for (float sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);)
        peak = std::max(peak, sample);
    }
  }
  std::filesystem::remove(recording);
  EXPECT_GE(peak, 0.05f);
  EXPECT_LE(peak, 1);
}

}  // namespace
}  // namespace gloop
