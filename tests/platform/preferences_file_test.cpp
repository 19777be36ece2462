#include "platform/services/preferences_file.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "support/stage.h"

namespace gloop {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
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

  static std::string text_of(const fs::path& file) {
    return std::string(std::istreambuf_iterator<char>(std::ifstream(file).rdbuf()), {});
  }
  std::vector<fs::path> files() const {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
      names.push_back(entry.path().filename());
    }
    return names;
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
    const std::string before = text_of(path);
    for (int i = 0; i < (expect_save ? 10000 : 50) && text_of(path) == before; ++i) {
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

// As earlier versions wrote them, or an editor saved them.
TEST_F(SavedPreferences, OlderFilesStillRead) {
  for (const std::string text :
       {"{\n    \"Coins\": 5,\n    \"Language\": -1\n}\n",
        "\xef\xbb\xbf{\"Coins\":5,\"Language\":-1}", "\t{ \"Coins\" :5 ,\r\n\"Language\":-1}  "}) {
    std::ofstream(path) << text;
    EXPECT_EQ(on_disk(), (Preferences::Values{{"Coins", 5}, {"Language", -1}})) << text;
    EXPECT_THAT(world.take_log(), IsEmpty());
    EXPECT_THAT(files(), ElementsAre(path.filename()));
  }
}

// Each damaged file is kept under a name of its own: a copy put aside is never replaced.
TEST_F(SavedPreferences, ADamagedFileIsKeptAside) {
  const std::vector<std::string> damaged = {
      "", "{\"Coins\": 12", "[1]", "{\"A\": 1 \"B\": 2}", "{\"A\": 1,}", "\xff\xfe", "{\"A\": [1}"};
  std::vector<std::string> asides;
  for (const std::string& text : damaged) {
    std::ofstream(path) << text;
    EXPECT_THAT(on_disk(), IsEmpty()) << text;
    EXPECT_THAT(world.take_log(), ElementsAre(HasSubstr("damaged")));
    EXPECT_FALSE(fs::exists(path));
    asides.push_back(path.string() + ".damaged" +
                     (asides.empty() ? "" : "-" + std::to_string(asides.size() + 1)));
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) EXPECT_EQ(text_of(asides[i]), damaged[i]);
}

// Every value that reads is kept, and the file as it was is copied aside before it is saved over.
TEST_F(SavedPreferences, OneBadValueCostsNoOther) {
  for (const std::string bad : {"\"5\"", "5.5", "2147483648", "-2147483649", "null", "true", "[1]",
                                "{}", "1e400", "[1, {\"a\": \"]\"}]"}) {
    for (const std::string& text :
         {"{\"MainCoins\": " + bad + ", \"Language\": -2147483648}",
          "{\"Language\": -2147483648, \"\xffMain\\u0041\": 1, \"MainCoins\": " + bad + "}"}) {
      fs::remove_all(folder);
      fs::create_directories(folder);
      std::ofstream(path) << text;
      PreferencesFile file(path);
      Preferences loaded;
      file.load(loaded);
      EXPECT_THAT(loaded.values(), ElementsAre(testing::Pair("Language", INT_MIN))) << text;
      const auto log = world.take_log();
      EXPECT_THAT(log, ElementsAre(AllOf(HasSubstr("MainCoins"), HasSubstr("dropped"))));
      if (text.find('\xff') != std::string::npos) {
        EXPECT_THAT(log, ElementsAre(HasSubstr("\\xffMain\\u0041"))) << "the key as spelt";
      }
      EXPECT_EQ(text_of(path.string() + ".damaged"), text);

      file.flush(loaded);
      EXPECT_EQ(on_disk(), loaded.values()) << "what was dropped is not left in the file";
      EXPECT_THAT(world.take_log(), IsEmpty());
    }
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

TEST_F(SavedPreferences, AFileThatCannotBeKeptAsideIsNotSavedOver) {
  // The name of the copy would be longer than a file name may be.
  const fs::path long_path = folder / (std::string(NAME_MAX - 5, 'p') + ".json");
  for (const std::string text : {"{\"Coins\": 12", "{\"Coins\": 12, \"Level\": \"2\"}"}) {
    std::ofstream(long_path) << text;
    PreferencesFile file(long_path);
    file.load(values);
    EXPECT_THAT(world.take_log(), ElementsAre(HasSubstr("could not be")));
    values.set("Coins", 3);
    file.poll(values);
    file.flush(values);
    EXPECT_EQ(text_of(long_path), text);
    EXPECT_EQ(values.get("Coins"), 3) << "the run goes on with its values in memory";
  }
}

// A file out of reach is not damaged: it is left as it is, and this run keeps its values in memory.
TEST_F(SavedPreferences, AFileThatCannotBeReadIsLeftAsItIs) {
  constexpr uid_t kSomeoneElse = 65534;
  const bool root = geteuid() == 0;  // whom permissions do not stop, so a child process reads
  fs::permissions(folder, fs::perms::all);  // the reader could replace anything in it
  struct Case {
    const char* what;
    std::function<bool()> make;  // false where it cannot be made
  };
  const std::string text = "{\"Coins\":12}";
  const Case cases[] = {
      {"mode 000",
       [&] {
         std::ofstream(path) << text;
         fs::permissions(path, fs::perms::none);
         return !root || chown(path.c_str(), kSomeoneElse, kSomeoneElse) == 0;
       }},
      {"someone else's",
       [&] {
         std::ofstream(path) << text;
         fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
         return root;
       }},
      {"a folder", [&] { return fs::create_directory(path); }},
  };
  for (const Case& each : cases) {
    fs::remove_all(path);
    if (!each.make()) continue;
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    if (reader == 0) {
      if (root && (setresgid(kSomeoneElse, kSomeoneElse, kSomeoneElse) != 0 ||
                   setresuid(kSomeoneElse, kSomeoneElse, kSomeoneElse) != 0)) {
        _exit(2);
      }
      PreferencesFile file(path);
      file.load(values);
      EXPECT_THAT(world.take_log(), ElementsAre(HasSubstr("cannot be read"))) << each.what;
      values.set("Coins", 3);
      file.flush(values);
      EXPECT_EQ(values.get("Coins"), 3);
      _exit(HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(reader, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << each.what;
    if (!fs::is_directory(path)) {
      EXPECT_EQ(text_of(path), text) << each.what;
    }
    EXPECT_THAT(files(), ElementsAre(path.filename())) << each.what << ": nothing moved or added";
  }
}

// Through a link, the values are saved to its target, and a damaged target is kept beside itself.
TEST_F(SavedPreferences, ALinkIsSavedThrough) {
  const fs::path target = folder / "real" / "preferences.json";
  fs::create_directories(target.parent_path());
  fs::create_symlink(target, folder / "link.json");
  fs::create_symlink("link.json", path);
  std::ofstream(target) << "{\"Coins\":1}";
  PreferencesFile file(path);
  file.load(values);
  values.set("Coins", 2);
  file.flush(values);
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(text_of(target), "{\"Coins\":2}");

  std::ofstream(target) << "{\"Coins\"";
  EXPECT_THAT(on_disk(), IsEmpty());
  EXPECT_THAT(world.take_log(), ElementsAre(HasSubstr("damaged")));
  EXPECT_EQ(text_of(target.string() + ".damaged"), "{\"Coins\"");
  PreferencesFile(path).flush(values);
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(text_of(target), "{\"Coins\":2}");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 3) << "the links and the folder";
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
