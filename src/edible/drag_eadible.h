#pragma once

#include "shared/drag_base.h"
#include "shared/steps.h"

namespace gloop {

// The drag of the edible scenes. The tools "Mixer" to "Mixer3" and the rolling pin "Bottle" work
// their mix while they move, and need the particles "Tp1". By their tags, whole biscuits show a
// marker while held, and creams and tops wake the biscuit on which they belong.
class DragEadible : public DragBase {
 public:
  Object Fani;         // the mix or the dough that a tool works
  Object MixingSound;  // the loop that plays meanwhile
  Object Bar;          // its progress bar
  Object Oreo;         // the marker of a whole biscuit

  DragEadible() : DragBase(Cursor::LeftAlone) {}

 private:
  struct Tool;
  const Tool* tool() const;

  void picked_up() override;
  std::optional<Rect> limits() const override;
  void dragged() override;
  void let_go() override;

  void work(const Tool& tool);
  void rest(const Tool& tool) const;

  MixTurn turn_;
};

// The tags of the three whole biscuits, from the back of the bowl to its front.
inline constexpr std::array<std::string_view, 3> kWholeBiscuitTags{"OreoTag", "OreoTag1",
                                                                   "OreoTag2"};
inline constexpr int kFirstBiscuitOrder = 3;  // the others count up from it
// Its place in kWholeBiscuitTags, if it is one.
std::optional<int> whole_biscuit_number(const Object& object);

}  // namespace gloop
