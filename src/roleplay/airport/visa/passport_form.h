#pragma once

#include "engine/engine.h"
#include "roleplay/typing.h"

namespace gloop {

// The three fields of a passport, and their answers by character index.
struct PassportForm {
  Object PNumber, ChName, Date;
  Texts Pnumbers, ChNames, Dates;

  // A diagnostic: logs whether the three fields describe one passenger.
  void OkCheck() const;
};

// Tries a form out; it does nothing but log.
class StringTesting : public Component, public PassportForm {
 public:
  void on_start() override { log(std::to_string(position_in(Pnumbers, "77778888"))); }
};

}  // namespace gloop
