/*
 * Runs the built bake program from a shell on a small assets folder, and judges it by its exit
 * status, its output, the catalog and the picture files. The fixture writes sources that all bake
 * well; each test then breaks, changes or removes some and bakes again. Every test starts from a
 * new folder, so its first bake finds nothing done before.
 */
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
  std::string bake_command() const {
    return built("bake") + " " + sources.string() + " " + baked.string();
  }
  Finished bake() const { return run_command(bake_command()); }
  std::string catalog() const {
    std::ifstream file(baked / "catalog.tsv");
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // The process id keeps test programs that run at the same time apart. This field must stay above
  // the next two, which are built from it.
  const fs::path folder = fs::temp_directory_path() / ("gloop-bake-" + std::to_string(getpid()));
  const fs::path sources = folder / "assets";
  const fs::path baked = folder / "baked";
};

// The four faults are an unclosed element, an include of a file that is not there, an unknown
// palette and a sound that cannot be made. The last shares its file with a good sound, pop, which
// must still be baked.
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
  // The view box of 100 with its origin in the middle is one world unit, hence bounds from -0.5 to
  // 0.5. A tab ends each name, so the last check looks for a plain toys/cup, which a picture with
  // palettes must not leave.
  EXPECT_THAT(catalog(), AllOf(HasSubstr("picture\ttoys/cup.pink\t-0.5\t-0.5\t0.5\t0.5"),
                               HasSubstr("toys/cup.blue\t"), Not(HasSubstr("toys/cup\t"))));
  EXPECT_TRUE(fs::exists(baked / "toys/ball@1x.png"));
  // The space before the number matters: without it, "10 baked" would pass as well.
  EXPECT_THAT(bake().output, HasSubstr(" 0 baked"));

  write("toys/ball.svg", svg("", R"(<circle r="30" fill="#08f" stroke="#06c"/>)"));
  EXPECT_THAT(bake().output, HasSubstr(" 1 baked"));

  fs::remove(sources / "toys/cup.svg");
  // A lost source gives nothing to bake, yet its entries and its pictures must go.
  EXPECT_THAT(bake().output, HasSubstr(" 0 baked"));
  EXPECT_THAT(catalog(), AllOf(HasSubstr("toys/ball\t"), Not(HasSubstr("toys/cup"))));
  EXPECT_FALSE(fs::exists(baked / "toys/cup.pink.png"));
}

// Make tells its job count in MAKEFLAGS; ninja only on its command line, so here a shell plays
// ninja.
TEST_F(Bake, DoesAsManyThingsAtOnceAsTheBuild) {
  // MAKEFLAGS is removed because the bake looks there first. The inner bash runs under the name
  // ninja and takes the options as unused arguments, so they show on its command line. The ";
  // true" gives it something to do after the bake, so it stays as the parent process instead of
  // turning into the bake.
  const auto as_ninja = [&](const std::string& options) {
    return fmt::format("env -u MAKEFLAGS bash -c 'exec -a ninja bash -c \"{}; true\" {}'",
                       bake_command(), options);
  };
  const std::pair<std::string, const char*> cases[] = {
      {"env MAKEFLAGS='k -j2 --jobserver-auth=3,4' " + bake_command(), "on 2 threads"},
      {as_ninja("-C build -j 3 assets"), "on 3 threads"},
      {as_ninja("-j5"), "on 5 threads"},
  };
  for (const auto& [command, threads] : cases) {
    SCOPED_TRACE(command);
    const Finished finished = run_command(command);
    EXPECT_EQ(finished.status, 0);
    EXPECT_THAT(finished.output, HasSubstr(threads));
  }
}

}  // namespace
}  // namespace gloop
