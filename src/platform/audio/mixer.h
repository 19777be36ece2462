#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/assets.h"
#include "platform/audio/mix.h"

namespace gloop {

// Plays the current World's voices on the sound device. Without a device it logs one line, and the
// game plays on in silence.
class Mixer {
 public:
  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  bool has_device() const { return device_ != 0; }
  // After each tick of the World.
  void update();

 private:
  void preload_named_sounds();
  const std::shared_ptr<const Samples>& samples_of(Sound sound);

  std::uint32_t device_ = 0;
  Mix mix_;  // shared with the device's thread, under the device's lock
  std::map<int, std::shared_ptr<const Samples>> loaded_;  // by the sound's id
  int scenes_seen_ = 0;
};

}  // namespace gloop
