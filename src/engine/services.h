#pragma once

#include <map>
#include <string>

namespace gloop {

// The integers that last between runs.
class Preferences {
 public:
  int get(const std::string& key, int fallback = 0) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
  }
  void set(const std::string& key, int value) { values_[key] = value; }
  const std::map<std::string, int>& values() const { return values_; }

 private:
  std::map<std::string, int> values_;
};

Preferences& preferences();

}  // namespace gloop
