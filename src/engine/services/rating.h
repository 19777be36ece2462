#pragma once

namespace gloop {

// Counts starts and events in the preferences, and rarely asks for a rating in the store.
class Rating {
 public:
  // Counted since it last asked; both must be reached.
  static constexpr int kStartsBeforeAsking = 5;
  static constexpr int kEventsBeforeAsking = 20;
  static constexpr int kMostTimesAsked = 3;

  Rating();  // counts this start

  void count_event();
  // Shows the popup if it is time to, and the settings name a store. Says whether it did.
  bool ask_if_due();
};

Rating& rating();

}  // namespace gloop
