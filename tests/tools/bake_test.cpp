#include <fmt/core.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tools/programs.h"

namespace gloop {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// A picture of one world unit, with its pivot in the middle.
std::string svg(const std::string& attributes, const std::string& content) {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100" {}>{}</svg>)",
      attributes, content);
}

// A small assets folder of its own, and where it is baked to.
class Bake : public testing::Test {
 protected:
  Bake() {
    write("palettes.txt", "pink #ffc0d0 #ff80a0 #c04060\nblue #c0d0ff #80a0ff #4060c0\n");
    write("toys/ball.svg", svg("", R"(<circle r="40" fill="#f80" stroke="#c60"/>)"));
    write("toys/cup.svg",
          svg(R"(data-palettes="pink blue")", R"(<circle r="40" fill="{base}" stroke="{dark}"/>)"));
    write("toys/sounds.txt", "[pop]\nsynth 0.1 sine 440\n");
  }
  ~Bake() override { fs::remove_all(folder); }

  void write(const std::string& name, const std::string& text) const {
    fs::create_directories((sources / name).parent_path());
    std::ofstream(sources / name) << text;
  }
  Finished bake() const {
    return run_command(built("bake") + " " + sources.string() + " " + baked.string());
  }
  std::string catalog() const {
    std::ifstream file(baked / "catalog.tsv");
    return {std::istreambuf_iterator<char>(file), {}};
  }

  const fs::path folder = fs::temp_directory_path() / ("gloop-bake-" + std::to_string(getpid()));
  const fs::path sources = folder / "assets";
  const fs::path baked = folder / "baked";
};

TEST_F(Bake, NamesEveryBadSourceAndFailsButBakesTheRest) {
  const std::pair<const char*, std::string> bad[] = {
      {"toys/broken.svg", svg("", R"(<circle r="40">)")},
      {"toys/lost.svg", svg("", R"(<include href="toys/_nowhere.svg"/>)")},
      {"toys/odd.svg", svg(R"(data-palettes="pink green")", R"(<circle fill="{base}"/>)")},
      {"toys/sounds.txt", "[pop]\nsynth 0.1 sine 440\n[hum]\nsynth banana\n"},
  };
  for (const auto& [name, text] : bad) write(name, text);

  const Finished finished = bake();
  EXPECT_EQ(finished.status, 1);
  EXPECT_THAT(finished.output, AllOf(HasSubstr("error: toys/broken"), HasSubstr("error: toys/lost"),
                                     HasSubstr("'green'"), HasSubstr("error: toys/hum")));
  EXPECT_THAT(catalog(), AllOf(HasSubstr("toys/ball\t"), HasSubstr("toys/cup.blue\t"),
                               HasSubstr("toys/pop\t"), Not(HasSubstr("toys/broken"))));
}

TEST_F(Bake, RedoesOnlyWhatChangedAndForgetsWhatIsGone) {
  ASSERT_EQ(bake().status, 0);
  EXPECT_THAT(catalog(), AllOf(HasSubstr("picture\ttoys/cup.pink\t-0.5\t-0.5\t0.5\t0.5"),
                               HasSubstr("toys/cup.blue\t"), Not(HasSubstr("toys/cup\t"))));
  EXPECT_TRUE(fs::exists(baked / "toys/ball@1x.png"));
  EXPECT_THAT(bake().output, HasSubstr(" 0 baked"));

  write("toys/ball.svg", svg("", R"(<circle r="30" fill="#08f" stroke="#06c"/>)"));
  EXPECT_THAT(bake().output, HasSubstr(" 1 baked"));

  fs::remove(sources / "toys/cup.svg");
  EXPECT_THAT(bake().output, HasSubstr(" 0 baked"));
  EXPECT_THAT(catalog(), AllOf(HasSubstr("toys/ball\t"), Not(HasSubstr("toys/cup"))));
  EXPECT_FALSE(fs::exists(baked / "toys/cup.pink.png"));
}

}  // namespace
}  // namespace gloop
