/*
 * Chooses the frames of a recording that are worth a picture. A first replay notes each stay in a
 * scene with its presses and lifts. Then the stays of each scene are pooled, and their candidate
 * frames are cleared of near doubles, thinned to the limit and, if there is room, filled up in the
 * long gaps. Each step keeps the list ascending, which the next one and the caller rely on.
 */
#include "gallery/moments.h"

#include <algorithm>
#include <set>

namespace gloop {
namespace {

constexpr int kEntranceFrames = 30;  // things are still flying in before this
// Also the distance within which two chosen frames count as twins.
constexpr int kLongestTap = 12;
constexpr int kShortestGap = 24;  // frames that are closer than this look alike

// An unbroken stay in one scene.
struct Visit {
  // Both `first` and `last` belong to the stay. Presses and lifts are those of all fingers
  // together, in ascending order.
  std::string scene;
  int first = 0;
  int last = 0;
  std::vector<int> presses, lifts;
};

std::vector<Visit> watch(Playthrough& playthrough, const std::filesystem::path& recording) {
  std::vector<Visit> visits;
  int loads = -1;
  playthrough.after_frame = [&] {
    // Loads are counted rather than names compared, so loading the same scene again starts a new
    // visit. The initial -1 differs from any real count, which gives the first frame a visit
    // before back() is used.
    if (std::exchange(loads, playthrough.world().scenes_loaded()) !=
        playthrough.world().scenes_loaded()) {
      visits.push_back({scene_name(), frame_count()});
    }
    Visit& visit = visits.back();
    visit.last = frame_count();
    for (const Touch& touch : input().touches()) {
      if (touch.phase == TouchPhase::Began) visit.presses.push_back(frame_count());
      if (touch.phase == TouchPhase::Ended) visit.lifts.push_back(frame_count());
    }
  };
  playthrough.replay(recording);
  playthrough.after_frame = nullptr;
  return visits;
}

void add_candidates(const Visit& visit, std::set<int>& frames) {
  // Gives the first event strictly after the frame, or the end of the visit if none follows. For a
  // visit from 100 with its first press at 150, the opening picture is frame 149; with the press
  // at 400 it is held to 100 + 120 = 220.
  const auto next = [&](const std::vector<int>& events, int frame) {
    const auto found = std::ranges::upper_bound(events, frame);
    return found == events.end() ? visit.last : *found;
  };
  // The scene as it waits for the first touch.
  frames.insert(std::clamp(next(visit.presses, visit.first) - 1, visit.first,
                           visit.first + 4 * kEntranceFrames));
  for (const int press : visit.presses) {
    // A press at 200 lifted at 230 is shown at 220, two thirds through. Taps of up to 12 frames
    // get no picture of their own.
    const int length = next(visit.lifts, press) - press;
    if (length > kLongestTap) frames.insert(press + length * 2 / 3);
  }
  for (const int lift : visit.lifts) {
    // After a lift at 230, a press at 330 gives 230 + 40 = 270, while one at 250 gives 249, the
    // last frame before it. The maximum with 0 covers a lift on the visit's last frame.
    const int pause = next(visit.presses, lift) - lift;
    frames.insert(lift + (pause > kShortestGap ? pause * 2 / 5 : std::max(pause - 1, 0)));
  }
  frames.insert(visit.last);
}

void drop_twins(std::vector<int>& frames) {
  // Goes from the end and drops the earlier of two twins, so the last frame stays: 100, 108, 115
  // loses 108, and then 100 and 115 are far enough apart. The list must not be empty, which holds
  // because each visit adds candidates.
  for (std::size_t i = frames.size() - 1; i > 0; --i) {
    if (frames[i] - frames[i - 1] <= kLongestTap) {
      frames.erase(frames.begin() + static_cast<std::ptrdiff_t>(i - 1));
    }
  }
}

// Drops the frames that lie closest to their neighbours, but never the first or the last.
void thin_out(std::vector<int>& frames, std::size_t most) {
  while (frames.size() > most) {
    // The gap that would be left without frame i. In 0, 10, 60, 70, 200 the frames 10 and 60 both
    // have 60, and the earlier one goes.
    const auto room = [&](std::size_t i) { return frames[i + 1] - frames[i - 1]; };
    std::size_t tightest = 1;
    for (std::size_t i = 2; i + 1 < frames.size(); ++i) {
      if (room(i) < room(tightest)) tightest = i;
    }
    frames.erase(frames.begin() + static_cast<std::ptrdiff_t>(tightest));
  }
}

// Halves the longest stretches that nothing shows yet.
void fill_up(std::vector<int>& frames, const std::vector<Visit>& visits, std::size_t most) {
  while (frames.size() < most) {
    // Only stretches of more than 48 frames are split, so a new frame is at least 24 from both
    // neighbours.
    int widest = 2 * kShortestGap;
    int middle = -1;
    for (const Visit& visit : visits) {
      int previous = visit.first;
      for (const int frame : frames) {
        // The list holds frames from all visits to the scene; time spent elsewhere between them
        // must not count as a stretch.
        if (frame < visit.first || frame > visit.last) continue;
        if (frame - previous > widest) {
          widest = frame - previous;
          middle = previous + widest / 2;
        }
        previous = frame;
      }
    }
    if (middle < 0) return;
    frames.insert(std::ranges::upper_bound(frames, middle), middle);
  }
}

}  // namespace

std::vector<SceneMoments> choose_moments(Playthrough& playthrough,
                                         const std::filesystem::path& recording, std::size_t most) {
  const std::vector<Visit> all_visits = watch(playthrough, recording);
  std::vector<SceneMoments> scenes;
  for (const Visit& first : all_visits) {
    // A scene is handled at its first visit, which also sets the order of the result.
    if (std::ranges::count(scenes, first.scene, &SceneMoments::scene) > 0) continue;
    std::vector<Visit> visits = all_visits;
    std::erase_if(visits, [&](const Visit& visit) { return visit.scene != first.scene; });

    std::set<int> candidates;
    for (const Visit& visit : visits) add_candidates(visit, candidates);
    std::vector<int> frames(candidates.begin(), candidates.end());
    drop_twins(frames);
    thin_out(frames, most);
    fill_up(frames, visits, most);
    scenes.push_back({first.scene, std::move(frames)});
  }
  return scenes;
}

}  // namespace gloop
