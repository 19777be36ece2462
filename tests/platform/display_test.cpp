#include <gmock/gmock.h>

#include "tools/programs.h"

namespace gloop {
namespace {

using testing::MatchesRegex;

// The game never gets as far as its preferences, but they are kept out of the user's folder anyway.
std::string game_with(const std::string& environment) {
  return "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
         "XDG_DATA_HOME=/nonexistent " +
         environment + " timeout 20 " + built("gloop");
}

TEST(TheGame, WithoutADisplayOrOpenGlEsItSaysSoInOneLineAndStops) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "no usable display"},
      {"SDL_VIDEODRIVER=x11 DISPLAY=:9713", "no usable display"},
      {"SDL_VIDEODRIVER=dummy", "OpenGL ES 3.0"},
  };
  for (const auto& [environment, complaint] : cases) {
    const Finished finished = run_command(game_with(environment));
    EXPECT_EQ(finished.status, 1) << environment;
    EXPECT_THAT(finished.output,
                MatchesRegex("Gloop Kitchen: [^\n]*" + std::string(complaint) + "[^\n]*\n"))
        << environment;
  }
}

}  // namespace
}  // namespace gloop
