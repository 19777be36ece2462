#include <unistd.h>

#include "platform/services/preferences_file.h"
#include "routes/support/child.h"

namespace gloop {
namespace {

void carry_jelly_to_a_star(Child& child) {
  child.drag("Jelly", "Star");
  child.wait(4);
}

void squeeze_a_toy(Child& child) {
  child.wait(2.6f);  // the list's sweep
  child.tap("Choice1");
  child.hold("Toy", 1);
  child.wait(0.5f);
}

TEST(KeptScores, OutlastARestart) {
  struct Score {
    const char* scene;
    const char* label;
    void (*earn)(Child&);
  };
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("gloop-scores-" + std::to_string(getpid()));
  for (const auto& [scene, label, earn] : {Score{"JellyPlay", "CoinsText", carry_jelly_to_a_star},
                                           {"SquishyToy", "Score", squeeze_a_toy}}) {
    std::string earned;
    {
      Child child(Trial{scene});
      child.wait(0.1f);
      const std::string at_first = child.read(label);
      earn(child);
      earned = child.read(label);
      EXPECT_NE(earned, at_first) << scene;
      PreferencesFile(path).flush(preferences());
    }
    Child child(Trial{});
    PreferencesFile(path).load(preferences());
    std::filesystem::remove(path);
    load_scene(scene);
    child.wait(0.1f);
    EXPECT_EQ(child.read(label), earned) << scene;
  }
}

}  // namespace
}  // namespace gloop
