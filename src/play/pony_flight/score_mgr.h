#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

// Shows the number of gaps passed, in digits that are centred on its object.
class ScoreMgr : public Component {
 public:
  std::vector<Object> digits;  // the templates of 0 to 9
  float digitOffset = 0;       // from one digit to the next

  void SetScore(int score);
  void AddScore() { SetScore(++nowScore); }

  void on_start() override { SetScore(nowScore = 0); }

 private:
  std::array<Object, 5> nowShowScores;  // the digits on show, units first
  int nowScore = 0;
};

}  // namespace gloop
