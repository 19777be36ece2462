/*
 * Holds the integers in a map kept for the run; reading an absent key gives the fallback and does
 * not add the key.
 */
#include "engine/services/preferences.h"

#include "engine/core/scene.h"

namespace gloop {

int Preferences::get(const std::string& key, int fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? fallback : found->second;
}

void Preferences::set(const std::string& key, int value) { values_[key] = value; }

Preferences& preferences() { return run_state<Preferences>(); }

}  // namespace gloop
