/*
 * Gathers the paths of all home buttons that show after a frame and fails the test if there are
 * two or more.
 */
#include "routes/support/home_buttons.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <vector>

#include "drive/survey.h"
#include "engine/engine.h"

namespace gloop {
namespace {

// A button counts once this much of it shows, so that one sliding out as another slides in does
// not.
constexpr float kShownArea = 0.3f;

bool is_home_picture(const Sprite& picture) {
  return picture && (picture.name() == "kit/home" || picture.name() == "kit/home_large");
}

bool shows_home(const Object& object) {
  const SpriteRenderer* sprite = object.try_get<SpriteRenderer>();
  if (sprite == nullptr || !sprite->running() || !is_home_picture(sprite->picture())) return false;
  const std::optional<Rect> area = drawn_area(object);
  // The drawn area is judged by its size: 0.6 by 0.6 counts, 0.6 by 0.4 does not.
  return area && area->width() * area->height() >= kShownArea;
}

}  // namespace

void HomeButtonWatch::after_frame() {
  std::vector<std::string> shown;
  for (const Object& object : active_objects()) {
    if (shows_home(object)) shown.push_back(path_of(object));
  }
  // The count is tested first, so a scene is marked as reported only when it fails, and then fails
  // just once however long the buttons stay.
  if (shown.size() < 2 || !reported_.insert(scene_name()).second) return;
  ADD_FAILURE() << fmt::format("{} home buttons at once in {} at frame {}: {}", shown.size(),
                               scene_name(), frame_count(), fmt::join(shown, ", "));
}

}  // namespace gloop
