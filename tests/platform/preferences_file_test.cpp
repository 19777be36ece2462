#include "platform/services/preferences_file.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <thread>

#include "support/stage.h"

namespace gloop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SavedPreferences : public Stage {
 protected:
  SavedPreferences() { fs::create_directories(folder); }
  ~SavedPreferences() override { fs::remove_all(folder); }

  Preferences::Values on_disk() const {
    Preferences loaded;
    PreferencesFile(path).load(loaded);
    return loaded.values();
  }

  const fs::path folder =
      fs::temp_directory_path() / ("gloop-preferences-" + std::to_string(getpid()));
  const fs::path path = folder / "preferences.json";
  Preferences values;
};

TEST_F(SavedPreferences, AreWrittenOnceASecondAndAtExit) {
  PreferencesFile file(path);
  const auto start = PreferencesFile::Clock::now();
  // Polls for a while at one moment of the game's clock, so that any save it begins comes to an
  // end.
  const auto poll_at = [&](std::chrono::milliseconds time, bool expect_save) {
    const auto stamp = [&] {
      return std::string(std::istreambuf_iterator<char>(std::ifstream(path).rdbuf()), {});
    };
    const std::string before = stamp();
    for (int i = 0; i < (expect_save ? 10000 : 50) && stamp() == before; ++i) {
      file.poll(values, start + time);
      std::this_thread::sleep_for(1ms);
    }
  };
  values.set("Coins", 1);
  poll_at(0ms, true);
  values.set("Coins", 2);
  poll_at(900ms, false);
  EXPECT_EQ(on_disk().at("Coins"), 1);
  poll_at(1000ms, true);
  EXPECT_EQ(on_disk().at("Coins"), 2);

  values.set("a \"key\"\n", INT_MIN);
  file.flush(values);
  EXPECT_EQ(on_disk(), values.values());
  EXPECT_THAT(world.take_log(), IsEmpty());
}

TEST_F(SavedPreferences, ADamagedFileIsKeptAside) {
  for (const std::string text : {"", "{\"Coins\": 12", "[1]", "{\"A\": 1, \"B\": \"2\"}",
                                 "{\"A\": 1.5}", "{\"A\": 4294967297}", "\xff\xfe"}) {
    std::ofstream(path) << text;
    EXPECT_THAT(on_disk(), IsEmpty()) << text;
    EXPECT_THAT(world.take_log(), ElementsAre(HasSubstr("damaged")));
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path.string() + ".damaged"), text.size());
  }
}

// A file that is read is written back readable, though it is nearly as large as the reader takes;
// and values that would make a file too large for the reader leave the old file as it is.
TEST_F(SavedPreferences, ALargeFileIsWrittenBackReadable) {
  {
    std::ofstream out(path);
    out << '{';
    for (int key = 0; key < 52000; ++key) out << fmt::format("\"Preference{:05}\":1,", key);
    out << "\"Coins\":1}";
  }
  ASSERT_LT(fs::file_size(path), 1 << 20);
  PreferencesFile file(path);
  file.load(values);
  values.set("Coins", 2);
  file.flush(values);
  EXPECT_EQ(on_disk(), values.values());
  EXPECT_THAT(world.take_log(), IsEmpty());

  const Preferences::Values readable = values.values();
  for (int key = 0; key < 3000; ++key) values.set(fmt::format("More{:05}", key), 1);
  file.flush(values);
  EXPECT_THAT(world.take_log(), ElementsAre(HasSubstr("too large")));
  EXPECT_EQ(on_disk(), readable) << "what would not be read is not written";
}

TEST_F(SavedPreferences, ADamagedFileThatCannotBeMovedAsideIsNotSavedOver) {
  fs::create_directories(path.string() + ".damaged/taken");
  std::ofstream(path) << "{\"Coins\": 12";
  PreferencesFile file(path);
  file.load(values);
  EXPECT_THAT(world.take_log(), ElementsAre(HasSubstr("could not be moved aside")));
  values.set("Coins", 3);
  file.poll(values);
  file.flush(values);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(std::ifstream(path).rdbuf()), {}),
            "{\"Coins\": 12");
  EXPECT_EQ(values.get("Coins"), 3) << "the run goes on with its values in memory";
}

TEST_F(SavedPreferences, AnUnwritableFolderIsLoggedOnceAndTriedAgain) {
  std::ofstream(folder / "data") << "a file where the folder should be";
  PreferencesFile file(folder / "data" / "preferences.json");
  file.load(values);
  values.set("Coins", 1);
  file.flush(values);
  file.flush(values);
  EXPECT_THAT(world.take_log(), ElementsAre(HasSubstr("cannot be saved")));

  fs::remove(folder / "data");
  file.flush(values);
  EXPECT_TRUE(fs::exists(folder / "data" / "preferences.json"));
}

TEST_F(SavedPreferences, AKilledWriterLeavesTheOldValuesOrTheNew) {
  constexpr int kKeys = 300;  // more than one buffer's worth
  const auto save_round = [this](PreferencesFile& file, int round) {
    for (int key = 0; key < kKeys; ++key) values.set("Preference" + std::to_string(key), round);
    file.flush(values);
  };
  PreferencesFile file(path);
  save_round(file, 0);

  for (int kill_count = 0; kill_count < 200; ++kill_count) {
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    for (int round = 1; writer == 0; ++round) {
      save_round(file, round);
      if (round == 1) close(saved[1]);
    }
    close(saved[1]);
    char nothing;
    EXPECT_EQ(read(saved[0], &nothing, 1), 0);  // returns when the writer is under way
    close(saved[0]);
    std::this_thread::sleep_for(kill_count * 15us);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const Preferences::Values found = on_disk();
    ASSERT_EQ(std::ssize(found), kKeys);
    ASSERT_GT(found.begin()->second, 0);
    ASSERT_THAT(found, testing::Each(testing::Pair(testing::_, found.begin()->second)));
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1) << "drafts are left lying";
}

}  // namespace
}  // namespace gloop
