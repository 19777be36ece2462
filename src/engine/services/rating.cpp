/*
 * Decides from three saved counters when to ask for a rating, and shows the popup that leads to
 * the store. Constructing Rating counts a start and the game reports events; ask_if_due() compares
 * both with their thresholds, and begins them anew each time it asks.
 */
#include "engine/services/rating.h"

#include "engine/core/scene.h"
#include "engine/services/links.h"
#include "engine/services/popup.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "engine/widgets/button.h"

namespace gloop {
namespace {

// These keys name values that last between runs, so renaming one loses its count.
constexpr char kStarts[] = "RateStarts";
constexpr char kEvents[] = "RateEvents";
constexpr char kTimesAsked[] = "RateAsked";

void count(const char* key, int limit) {
  // Clamping before adding makes the count stop at `limit` and repairs odd stored values without
  // overflow. With a limit of 5, a stored 4 or 5 gives 5, and -7 gives 1.
  preferences().set(key, std::clamp(preferences().get(key), 0, limit - 1) + 1);
}

void show_popup() {
  using popup::art;
  constexpr int kOnCard = popup::kCardOrder + 1;
  const Prop layer = popup::spawn_veiled_layer("Rate popup");
  layer.spawn("Card").picture(art("rate_card"), popup::kCardOrder);
  layer.spawn("Question")
      .at({0, 1.1f})
      .text("Do you like Gloop Kitchen?", {.size = 0.38f, .max_width = 4.6f}, kOnCard);

  const Prop rate = layer.spawn("Rate").at({0, -1.05f}).picture(art("rate_button"), kOnCard);
  rate.spawn("Caption").text("Rate it", {.size = 0.42f, .color = kWhite}, kOnCard + 1);
  rate.add<Button>([layer] {
    // Pressing the button uses up all the remaining askings, so the popup never returns. Closing
    // it by the cross leaves the count alone, and it may come back until it has been shown three
    // times.
    preferences().set(kTimesAsked, Rating::kMostTimesAsked);
    open_store_page();
    layer.destroy();
  });
  popup::add_cross(layer, {2.65f, 1.7f}, kOnCard, [layer] { layer.destroy(); });
}

}  // namespace

Rating::Rating() { count(kStarts, kStartsBeforeAsking); }

void Rating::count_event() { count(kEvents, kEventsBeforeAsking); }

bool Rating::ask_if_due() {
  Preferences& counts = preferences();
  if (settings().store_prefix.empty() || counts.get(kTimesAsked) >= kMostTimesAsked ||
      counts.get(kStarts) < kStartsBeforeAsking || counts.get(kEvents) < kEventsBeforeAsking) {
    return false;
  }
  // Reset only when it really asks: after a refusal above, the counts stay and go on towards their
  // limits.
  counts.set(kStarts, 0);
  counts.set(kEvents, 0);
  count(kTimesAsked, kMostTimesAsked);
  show_popup();
  return true;
}

Rating& rating() { return run_state<Rating>(); }

}  // namespace gloop
