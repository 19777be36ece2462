// gallery [NAME [SCENE]]: turns recordings into contact sheets, one for each scene.

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "drive/recording.h"
#include "gallery/contact_sheet.h"
#include "gallery/moments.h"
#include "platform/snapshot.h"

namespace gloop {
namespace {

namespace fs = std::filesystem;

// Four full rows of a contact sheet.
constexpr std::size_t kMostPictures = 12;

std::vector<Vec2> finger_positions() {
  std::vector<Vec2> positions;
  for (const Touch& touch : input().touches()) positions.push_back(touch.position);
  return positions;
}

// For all scenes of the recording if `only_scene` is empty.
void make_sheets(Playthrough& playthrough, const fs::path& recording, std::string_view only_scene) {
  // This replays the recording once to choose frames, and the replay below draws them. Frame
  // numbers are all that links the two, so both runs must go the same way.
  std::vector<SceneMoments> scenes = choose_moments(playthrough, recording, kMostPictures);
  if (!only_scene.empty()) {
    std::erase_if(scenes, [&](const SceneMoments& scene) { return scene.scene != only_scene; });
    if (scenes.empty()) {
      throw std::runtime_error(fmt::format("{} never shows {}", recording.string(), only_scene));
    }
  }
  const fs::path folder = build_folder() / "gallery";
  fs::create_directories(folder);
  // The suffix keeps two recordings of the same name apart: "clumsy/a.txt" gives "a-clumsy", while
  // "routes/a.txt" gives "a".
  const std::string name =
      recording.stem().string() + (recording.parent_path().filename() == "clumsy" ? "-clumsy" : "");

  // Several sheets can be open at once, since a recording may leave a scene and come back before
  // its last chosen frame.
  std::map<std::string, ContactSheet> sheets;
  playthrough.after_frame = [&] {
    const auto scene = std::ranges::find(scenes, scene_name(), &SceneMoments::scene);
    // The binary search relies on the frames being in ascending order.
    if (scene == scenes.end() || !std::ranges::binary_search(scene->frames, frame_count())) return;
    // The sheet is made at the scene's first chosen frame with room for exactly as many pictures
    // as were chosen, so it becomes full at the last of them.
    ContactSheet& sheet = sheets.try_emplace(scene->scene, scene->frames.size()).first->second;
    sheet.add(playthrough.draw_still().pixels(), frame_count(), finger_positions());
    if (!sheet.full()) return;
    const std::string file = folder / fmt::format("{}.{}.png", name, scene->scene);
    sheet.save(file);
    // Frees the sheet's surface as soon as it is written; `sheet` refers to nothing from here on.
    sheets.erase(scene->scene);
    fmt::print("{}\n", file);
  };
  playthrough.replay(recording);
  // The callback holds references to locals of this function, so it must not stay behind when they
  // go.
  playthrough.after_frame = nullptr;
}

}  // namespace
}  // namespace gloop

int main(int argc, char** argv) try {
  using namespace gloop;
  if (argc > 3) throw std::runtime_error("usage: gallery [NAME [SCENE]]");
  // Without a name only the routes are taken; trials and other files have to be named.
  const auto recordings =
      argc > 1 ? std::vector{find_recording(argv[1])} : recordings_in(build_folder() / "routes");
  if (recordings.empty()) throw std::runtime_error("no recordings yet; run the route tests first");
  Playthrough playthrough;
  for (const auto& recording : recordings)
    make_sheets(playthrough, recording, argc > 2 ? argv[2] : "");
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "gallery: {}\n", error.what());
  return 1;
}
