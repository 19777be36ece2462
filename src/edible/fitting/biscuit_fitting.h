#pragma once

#include "edible/edible_step.h"

namespace gloop {

// Where a piece belongs.
struct Fit {
  enum Layer { kCream, kTop };  // the children of a biscuit

  std::string_view tag;      // of the piece
  std::string_view biscuit;  // its name
  Layer layer;
};

inline constexpr Fit kFits[] = {{"Oreo1", "Oreo1", Fit::kCream}, {"Oreo2", "Oreo2", Fit::kCream},
                                {"Oreo3", "Oreo3", Fit::kCream}, {"Bis0", "Oreo1", Fit::kTop},
                                {"Bis1", "Oreo2", Fit::kTop},    {"Bis2", "Oreo3", Fit::kTop}};

// Null for what is no piece.
const Fit* fit_of(const Object& piece);

// Three biscuits get their candy cream from "tray", and then their tops from "tray1".
class BiscutFitting : public EdibleStep {
 public:
  static constexpr int kBiscuits = 3;

  int A = 0;                          // pieces fitted from the present tray
  std::vector<Object> Oreo;           // the bottoms
  std::vector<Vec2> Pst;              // their places
  std::vector<Sprite> InsideCream;    // the cream in each colour
  std::vector<Object> InsideBiscuit;  // the creams on the bottoms

  void on_start() override;

 private:
  Sequence lay_out();
};

// On a bottom: takes its own cream and its own top.
class OreoBisCol : public Component {
 public:
  void OnDoneHand() { find("hand").show(); }
  void on_trigger_enter(Object piece) override;

 private:
  void finish(Fit::Layer layer);
};

}  // namespace gloop
