#pragma once

#include <array>

#include "engine/engine.h"

namespace gloop {

// A button that starts and stops one of four loops, chosen by its tag; only one plays at a time.
class OceanSound : public Touchable {
 public:
  // The names of a loop's objects.
  struct Row {
    const char* tag;
    const char* source;
    const char* marker;
  };
  static constexpr std::array<Row, 4> kRows{
      {{"U0", "OS", "B0"}, {"U1", "LS", "B1"}, {"U2", "RS", "B2"}, {"U3", "TS", "B3"}}};

  void on_pointer_down() override;

 private:
  static void toggle(const Row& row, int& taps);

  // Taps since this button last stopped the loop of each row. Another button taking over does not
  // clear them.
  int A = 0, B = 0, C = 0, D = 0;
};

}  // namespace gloop
