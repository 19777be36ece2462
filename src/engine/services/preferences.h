#pragma once

#include <map>
#include <string>

namespace gloop {

// The integers that last between runs. Writing is cheap: the platform saves them now and then.
class Preferences {
 public:
  using Values = std::map<std::string, int>;

  int get(const std::string& key, int fallback = 0) const;
  void set(const std::string& key, int value);
  const Values& values() const { return values_; }

 private:
  Values values_;
};

Preferences& preferences();

}  // namespace gloop
