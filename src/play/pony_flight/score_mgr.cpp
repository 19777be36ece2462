/*
 * Redraws the score from scratch at each change, as copies of the digit templates laid from the
 * units leftwards.
 */
#include "play/pony_flight/score_mgr.h"

namespace gloop {

void ScoreMgr::SetScore(int score) {
  std::vector<int> figures;  // units first
  for (const Object& shown : nowShowScores) {
    shown.destroy();
    figures.push_back(score % 10);
    score /= 10;
  }
  while (figures.size() > 1 && figures.back() == 0) figures.pop_back();

  Vec2 at = object().position().xy();
  // With three figures the units stand one digitOffset right of centre and the hundreds one left.
  at.x += digitOffset * static_cast<float>(figures.size() - 1) / 2;
  for (std::size_t slot = 0; slot < figures.size(); ++slot, at.x -= digitOffset) {
    nowShowScores[slot] = digits.at(figures[slot]).copy_at(at);
    nowShowScores[slot].set_rotation(object().rotation());
  }
}

}  // namespace gloop
