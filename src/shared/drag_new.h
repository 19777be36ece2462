#pragma once

#include <array>
#include <span>

#include "shared/drag_base.h"

namespace gloop {

// A plain drag, except on the cleaning tools "Cleaner" and "towel": they rub their dirty spots away
// frame by frame, and leave when all are clean.
class DragNew : public DragBase {
 public:
  DragNew();

  struct Spot {
    std::string_view name;
    std::string_view hint;
    float fade;  // the alpha that it loses in a frame of rubbing
  };

 private:
  void picked_up() override { show_hints(true); }
  void dragged() override;
  void let_go() override;

  std::span<const Spot> spots() const;
  void show_hints(bool shown) const;
  void finish();

  std::array<bool, 3> clean_{};  // for each of the tool's spots
};

}  // namespace gloop
