/*
 * Tests the text commands that drive a Playthrough, whose replies are JSON, and that play is
 * repeatable. A Monkey plays every scene through a Recorder, the same is done again with the same
 * seed, and at last the saved commands are given to a new Playthrough. The states must agree each
 * time, with the log and the failures left out of the comparison.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "drive/answer.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "monkey/monkey.h"
#include "monkey/ordeal.h"

namespace gloop {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

Json ask(Playthrough& playthrough, std::string_view command) {
  return Json::parse(answer(playthrough, command));
}

// Gives JSON null if no object has the name; of several with the same name, the first.
Json object_named(const Json& state, const std::string& name) {
  for (const Json& object : state["objects"]) {
    if (object["name"] == name) return object;
  }
  return nullptr;
}

// All that `state` tells of the game itself.
Json game_state(Playthrough& playthrough) {
  Json state = ask(playthrough, "state");
  state.erase("log");
  state.erase("failures");
  return state;
}

// Plays two seconds of every scene at random, and gives the state after each.
std::vector<Json> romp(Recorder& recorder, std::uint64_t seed) {
  Monkey monkey(recorder, seed);
  std::vector<Json> states;
  for (const std::string& scene : built_scenes()) {
    monkey.enter(scene);
    for (int i = 0; i < 2 * kFramesPerSecond; ++i) monkey.play_frame();
    states.push_back(game_state(recorder.playthrough()));
  }
  return states;
}

TEST(Drive, RefusesBadCommandsAndPlaysOn) {
  Playthrough playthrough;
  for (const char* command :
       {"", "dance", "frames", "frames -1", "frames 1.5", "frames 1 2", "down 10 0 0",
        "down 0 nan 0", "move 0 1", "back 2", "seed x", "set NoSuchField 1", "load", "\xff\xfe"}) {
    // The parse in ask() throws on text that is not valid UTF-8, so the reply to the last command
    // must not simply repeat its bytes.
    const Json reply = ask(playthrough, command);
    EXPECT_TRUE(reply.contains("error")) << command;
    EXPECT_EQ(reply["frame"], 0) << command;
  }
  // A line may end in a carriage return. The count reaches exactly 3, so no refused command has
  // moved the game on.
  const Json reply = ask(playthrough, "frames 3\r");
  EXPECT_FALSE(reply.contains("error"));
  EXPECT_EQ(reply["frame"], 3);
}

TEST(Drive, SeedStartsOverWithCleanFieldsAndPreferences) {
  Playthrough playthrough;
  const Json fresh = game_state(playthrough);
  for (const char* command : {"frames 5", "set ColorVal 3", "pref MainCoins -7"})
    ask(playthrough, command);
  const Json used = game_state(playthrough);
  // Shows that the state did change, as otherwise the comparison after the seed would prove
  // nothing.
  EXPECT_EQ(used["game"]["ColorVal"], 3);
  EXPECT_EQ(used["prefs"]["MainCoins"], -7);

  ask(playthrough, "seed 1");
  EXPECT_EQ(game_state(playthrough), fresh);
}

TEST(Drive, TellsWhatShowsAndTakesPressesAndEachFailureOnce) {
  Playthrough playthrough;
  const Sprite picture("kit/next");
  // The picture reaches past the right edge of the view, so its drawn and touch boxes must be cut
  // off there. The press at 4.7 still hits it, and its click fails on purpose by looking for an
  // object that does not exist.
  overlay().spawn("Edge").picture(picture, 900).at({4.8f, 0}).with<Button>([] {
    find("Nothing").position();
  });
  overlay().spawn("Hidden").picture(picture).hidden();
  overlay().spawn("Away").picture(picture).at({9, 0}).touch_box().with<Touchable>();
  overlay().spawn("Asleep").inactive();
  ask(playthrough, "frames 1");

  const Json state = ask(playthrough, "state");
  EXPECT_FLOAT_EQ(object_named(state, "Edge")["drawn"][2], kView.right);
  EXPECT_FLOAT_EQ(object_named(state, "Edge")["touch"][2], kView.right);
  EXPECT_FALSE(object_named(state, "Hidden").contains("drawn"));
  EXPECT_FALSE(object_named(state, "Away").contains("drawn"));
  EXPECT_FALSE(object_named(state, "Away").contains("touch"));
  EXPECT_TRUE(object_named(state, "Asleep").is_null());

  for (const char* command : {"down 3 4.7 0", "frames 1", "up 3"}) ask(playthrough, command);
  // The failed click is told in the reply to the first frame after the finger lifts, and must be
  // gone from the next one.
  EXPECT_THAT(ask(playthrough, "frames 1")["failures"].dump(), HasSubstr("Nothing"));
  EXPECT_TRUE(ask(playthrough, "frames 1")["failures"].empty());
}

TEST(Determinism, TheSameSeedAndInputGiveTheSameStateAlsoInAReplay) {
  const auto file = build_folder() / "trials" / "Determinism.txt";
  std::vector<Json> first;
  {
    Recorder recorder(7);
    first = romp(recorder, 7);
    recorder.save(file);
  }
  ASSERT_FALSE(first.empty());
  {
    Recorder recorder(7);
    recorder.keep_nothing();  // which changes nothing in the game
    const std::vector<Json> second = romp(recorder, 7);
    for (std::size_t i = 0; i < first.size(); ++i) {
      // An empty diff means equal states; otherwise the message shows just the differences.
      ASSERT_EQ(Json::diff(first[i], second[i]), Json::array()) << built_scenes()[i];
    }
    // With nothing kept, what is held must not grow with the play, and there is nothing that could
    // be saved.
    EXPECT_LT(recorder.bytes_held(), 64u);
    EXPECT_THROW(recorder.save(file), std::logic_error);
  }
  Playthrough playthrough;
  std::ifstream commands(file);
  for (std::string command; std::getline(commands, command);) {
    ASSERT_FALSE(ask(playthrough, command).contains("error")) << command;
  }
  // Only the end is compared, since the file is replayed as one run through all the scenes.
  EXPECT_EQ(Json::diff(first.back(), game_state(playthrough)), Json::array());
}

}  // namespace
}  // namespace gloop
