/*
 * Counts the frames for which things stand still by comparing each look with the one before.
 * frames_still files into now_, and end_look turns that into the past, so it must close every
 * look.
 */
#include "routes/support/stillness.h"

#include "engine/engine.h"

namespace gloop {
namespace {

constexpr float kStill = 0.01f;  // of a unit, between two looks

}  // namespace

int Stillness::frames_still(const std::string& name, Vec2 pivot) {
  const auto before = last_.find(name);
  const bool still = before != last_.end() && (before->second.pivot - pivot).length() < kStill;
  // A first sighting or a move starts the count anew, which gives 0.
  const Seen seen{pivot, still ? before->second.since : frame_count()};
  now_[name] = seen;
  return frame_count() - seen.since;
}

void Stillness::end_look() { last_ = std::exchange(now_, {}); }

}  // namespace gloop
