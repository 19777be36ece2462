// Runs the real bake program over small asset folders.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gloop {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

std::string svg(const std::string& attributes, const std::string& content) {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-10 -30 40 50' " + attributes + ">" +
         content + "</svg>";
}

std::string dot(const std::string& paint) { return "<circle r='9' " + paint + "/>"; }

class Bake : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(folder_); }

  void source(const std::string& file, const std::string& text) {
    fs::create_directories((folder_ / "in" / file).parent_path());
    std::ofstream(folder_ / "in" / file) << text;
  }

  std::string read(const std::string& file) const {
    std::ostringstream text;
    text << std::ifstream(folder_ / file, std::ios::binary).rdbuf();
    return text.str();
  }

  // Returns what the program printed.
  std::string bake(const std::string& arguments = "in out", bool succeeds = true) const {
    const std::string command =
        "cd '" + folder_.string() + "' && '" GLOOP_BUILD_DIR "/bake' " + arguments + " >log 2>&1";
    EXPECT_EQ(std::system(command.c_str()) == 0, succeeds) << read("log");
    return read("log");
  }

  std::vector<int16_t> samples(const std::string& file) const {
    constexpr size_t kHeaderBytes = 44;
    const std::string bytes = read(file).substr(kHeaderBytes);
    std::vector<int16_t> wave(bytes.size() / 2);
    std::memcpy(wave.data(), bytes.data(), bytes.size());
    return wave;
  }

  const fs::path folder_ = fs::temp_directory_path() / ("gloop-bake-" + std::to_string(getpid()));
};

TEST_F(Bake, VariantsTakeTheNearestPaletteAlsoInIncludedParts) {
  source("palettes.txt", "red #fff #f00 #000\nblue #fff #00f #000\n@both red blue\n");
  source("sea/palettes.txt", "blue #fff #0ff #000\n");
  source("_dot.svg", svg("", dot("class='base-fill' stroke='{dark}'")));
  source("sea/ball.svg", svg("data-palettes='@both'", "<include href='_dot.svg'/>"));
  source("red.svg", svg("", dot("fill='#f00' stroke='#000'")));
  source("cyan.svg", svg("", dot("fill='#0ff' stroke='#000'")));
  bake();

  EXPECT_NE(read("out/red.png"), read("out/cyan.png"));
  EXPECT_EQ(read("out/sea/ball.red.png"), read("out/red.png"));
  EXPECT_EQ(read("out/sea/ball.blue@1x.png"), read("out/cyan@1x.png"));
  const std::string catalog = read("out/catalog.tsv");
  EXPECT_THAT(catalog, HasSubstr("picture\tsea/ball.red\t-0.1\t-0.2\t0.3\t0.3\n"));
  EXPECT_THAT(catalog, Not(HasSubstr("sea/ball\t")));
  EXPECT_THAT(catalog, Not(HasSubstr("_dot")));
}

TEST_F(Bake, RedoesOnlyWhatChangedAndSharesItThroughTheCache) {
  source("_part.svg", svg("", dot("fill='red'")));
  source("user.svg", svg("", "<include href='_part.svg'/>"));
  source("other.svg", svg("", dot("")));
  bake("--cache cache in out");
  const std::string first = read("out/user.png");
  EXPECT_THAT(bake(), HasSubstr(" 0 baked, 0 from the cache, 3 unchanged"));  // with the font

  source("_part.svg", svg("", dot("fill='blue'")));
  EXPECT_THAT(bake(), HasSubstr(" 1 baked"));
  EXPECT_NE(read("out/user.png"), first);

  fs::remove(folder_ / "out/user@1x.png");
  fs::remove(folder_ / "in/other.svg");
  EXPECT_THAT(bake(), HasSubstr(" 1 baked"));
  EXPECT_FALSE(fs::exists(folder_ / "out/other.png"));
  EXPECT_THAT(read("out/catalog.tsv"), Not(HasSubstr("other")));

  source("_part.svg", svg("", dot("fill='red'")));
  EXPECT_THAT(bake("--cache cache in second"), HasSubstr(" 0 baked, 2 from the cache"));
  EXPECT_EQ(read("second/user.png"), first);
}

TEST_F(Bake, NamesEveryBadAssetOnEveryRunAndBakesTheRest) {
  const struct {
    std::string file, text, named;
  } cases[] = {
      {"unclosed.svg", svg("", "<g>"), "unclosed"},
      {"boundless.svg", "<svg xmlns='http://www.w3.org/2000/svg'></svg>", "boundless"},
      {"colourless.svg", svg("data-palettes='plaid'", ""), "colourless"},
      {"partless.svg", svg("", "<include href='_gone.svg'/>"), "partless"},
      {"endless.svg", svg("", "<include href='endless.svg'/>"), "endless"},
      {"a/emoji.txt", "word abc 0.5", "a/word"},
      {"b/emoji.txt", "twin 🍓 0.5\ntwin 🍋 0.5", "b/twin"},
      {"a/sounds.txt", "[effect]\nsynth 1 sine 440 warble", "a/effect"},
      {"b/sounds.txt", "[setting]\ngian=3 synth 1 sine 440", "b/setting"},
      {"c/sounds.txt", "[forever]\nsynth sine 440", "c/forever"},
      {"d/sounds.txt", "[silent]", "d/silent"},
      {"tuneless.abc", "X:1\nK:C\nc ? d", "tuneless"},
  };
  for (const auto& bad : cases) source(bad.file, bad.text);
  source("good.svg", svg("", dot("")));

  for (int run = 0; run < 2; ++run) {
    const std::string printed = bake("in out", false);
    for (const auto& bad : cases) EXPECT_THAT(printed, HasSubstr("error: " + bad.named));
  }
  EXPECT_THAT(read("out/catalog.tsv"), HasSubstr("picture\tgood\t"));
}

TEST_F(Bake, SoundsRepeatExactlyKeepHeadroomAndLoopWithoutAGap) {
  source("sounds.txt",
         "[pile] level=30\n"
         "times=40 scatter=.1 vary=3 synth .2 noise bandpass 900 1q\n"
         "[hum] loop=1\n"
         "synth 1.5 sine 100 fade t .5 -0 .5\n");
  bake();
  bake("in again");
  EXPECT_EQ(read("out/pile.wav"), read("again/pile.wav"));

  const std::vector<int16_t> pile = samples("out/pile.wav");
  const auto [lowest, highest] = std::ranges::minmax(pile);
  EXPECT_NEAR(std::max<int>(-lowest, highest), INT16_MAX / 2, 100);
  EXPECT_EQ(pile.front(), 0);
  EXPECT_EQ(pile.back(), 0);

  EXPECT_THAT(read("out/catalog.tsv"), HasSubstr("sound\thum\t1\n"));
  const std::vector<int16_t> hum = samples("out/hum.wav");
  ASSERT_EQ(hum.size(), 44100u);
  constexpr size_t kCycle = 441;
  for (size_t i = 0; i < hum.size(); ++i) {
    ASSERT_NEAR(hum[i], hum[(i + kCycle) % hum.size()], 50) << "at sample " << i;
  }
}

}  // namespace
}  // namespace gloop
