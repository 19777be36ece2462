#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace gloop {

// A sound in progress. The platform's mixer follows the list of voices frame by frame: a new id
// begins to play, and one that is no longer listed ends.
struct Voice {
  std::uint64_t id = 0;
  Sound sound;
  float volume = 1;
  bool loop = false;
  bool paused = false;
};

std::vector<Voice> current_voices();

// Whether it is playing follows from the clip's length in frames, with or without a sound device.
class AudioSource : public Component {
 public:
  explicit AudioSource(Sound sound = {}, bool looping = false) : clip(sound), loop(looping) {}
  AudioSource(const AudioSource& other);  // the copy is silent

  Sound clip;
  bool loop;
  float volume = 1;
  bool muted = false;  // silent whatever the volume
  bool play_on_start = false;

  // From the beginning, or from where it was paused.
  void play();
  void play_if_silent();
  void pause();
  void stop();
  // Beside whatever else it is playing.
  void play_once(Sound sound);
  bool playing() const;

  void on_start() override;
  void on_enable() override;
  void on_disable() override;

  // For the engine: moves every source on by one frame.
  static void advance_all();

 private:
  friend std::vector<Voice> current_voices();
  struct Playback {
    std::uint64_t id;
    Sound sound;
    int frames_left;
    bool is_clip;  // not a one-shot
    bool paused = false;
  };
  void begin(Sound sound, bool is_clip);
  Playback* clip_playback();

  std::vector<Playback> playbacks_;
};

}  // namespace gloop
