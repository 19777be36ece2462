/*
 * Fades the dirt under a cleaning tool on each drag frame, and sends the tool away once its last
 * spot is clean. The table that spots() picks by the tool's name drives the hints, the rubbing and
 * the release; another name gets an empty table and so a plain drag. When "Cleaner" is done it
 * brings in "towel", and that one reveals "next".
 */
#include "shared/drag_new.h"

#include "shared/steps.h"

namespace gloop {
namespace {

// At full alpha, a fade of 0.005 takes about 200 frames of rubbing, and a fade of 1 takes one.
constexpr DragNew::Spot kCleanerSpots[] = {
    {"dust", "hand1", 0.005f}, {"web1", "hand2", 1}, {"web2", "hand3", 1}};
constexpr DragNew::Spot kTowelSpots[] = {{"wdust1", "hand4", 0.005f}, {"wdust2", "hand5", 0.005f}};

}  // namespace

DragNew::DragNew()
    : DragBase(Cursor::AlwaysShown,
               {"hand", "hand1", "hand2", "hand3", "hand4", "hand5", "dust", "TS", "towel", "web1",
                "web2", "wdust1", "wdust2", "PS", "Outstanding"}) {}

std::span<const DragNew::Spot> DragNew::spots() const {
  if (is("Cleaner")) return kCleanerSpots;
  if (is("towel")) return kTowelSpots;
  return {};
}

void DragNew::show_hints(bool shown) const {
  if (object().tag() == "Dust") prop("hand").sprite().set_enabled(shown);
  for (const Spot& spot : spots()) prop(spot.hint).sprite().set_enabled(shown);
}

void DragNew::dragged() {
  // finish() removes this component from inside the loop, hence the test of removed() before each
  // round.
  for (std::size_t i = 0; i < spots().size() && !removed(); ++i) {
    const Spot& spot = spots()[i];
    SpriteRenderer& dirt = prop(spot.name).sprite();
    if (!dirt.bounds().contains(object().position())) continue;

    prop("TS").audio().play_if_silent();
    if (dirt.alpha() > 0) {
      dirt.color = kWhite.with_alpha(dirt.alpha() - spot.fade);
      continue;
    }
    if (spot.name == "web1") object().set_rotation({0, 180, -50});
    // Reached on a frame after the alpha ran out, with the tool still on the spot. Rubbing it
    // again sets the same flag, so no spot counts twice.
    clean_[i] = true;
    prop(spot.hint).set_scale({});
    prop("TS").audio().pause();
    if (std::ranges::count(clean_, true) == std::ssize(spots())) finish();
  }
}

void DragNew::finish() {
  remove();
  object().move_x(8, 1);
  if (is("Cleaner")) {
    prop("towel").move_x(3.76f, 1);
    return;
  }
  reveal(find("next"));
  prop("Outstanding").audio().play();
  prop("PS").particles().play();
  find("P").audio().play();
}

void DragNew::let_go() {
  go_back();
  if (!spots().empty()) prop("TS").audio().pause();
  show_hints(false);
}

}  // namespace gloop
