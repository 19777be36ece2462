#pragma once

#include <memory>
#include <vector>

#include "engine/core/pixels.h"
#include "engine/draw/draw_list.h"

namespace gloop {

// Remembers the picture on the screen, so that a frame is drawn and presented only when it would
// show something new. A picture is its draw list, the size it is drawn at, and the pixels of any
// picture that is made at run time.
class PresentGate {
 public:
  // What the window shows can no longer be trusted: it was exposed, resized or restored, or its GL
  // context was lost.
  void invalidate() { shown_valid_ = false; }

  // True if drawing `list` into a drawable of `width` by `height` pixels would change the screen;
  // it then counts as presented. While an image effect runs, the list alone does not tell what
  // shows, and every frame is new.
  bool should_present(const DrawList& list, int width, int height, bool list_tells_all);

 private:
  bool same_as_shown(const DrawList& list, int width, int height) const;

  bool shown_valid_ = false;
  DrawList shown_;
  int width_ = 0, height_ = 0;
  // Kept alive, so that new pixels can never take the address of those on the screen.
  std::vector<std::shared_ptr<const Pixels>> shown_pixels_;
  std::vector<std::shared_ptr<const Pixels>> pixels_;  // of the list being asked about
};

}  // namespace gloop
