/*
 * Keeps each source's sounds as countdowns in frames, apart from any sound device. play() and
 * play_once() add playbacks, advance_all() shortens and drops them once a frame, and
 * current_voices() lists what is left for the mixer. Sources are found through a roster that they
 * join when enabled and leave when disabled.
 */
#include "engine/sound/audio_source.h"

#include "engine/core/roster.h"

namespace gloop {
namespace {

struct VoiceIds {
  std::uint64_t last = 0;
};

int frames_of(Sound sound) {
  // Rounded up so that a sound is not cut short, and at least one frame: at 60 frames a second,
  // 0.51 s is 30.6 and becomes 31.
  return std::max(1, static_cast<int>(std::ceil(sound.length() * kFramesPerSecond)));
}

}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      muted(other.muted),
      play_on_start(other.play_on_start) {}

// There is at most one clip playback, since play() erases the old one before it begins another.
// One-shots are unlimited.
AudioSource::Playback* AudioSource::clip_playback() {
  const auto found = std::ranges::find(playbacks_, true, &Playback::is_clip);
  return found != playbacks_.end() ? &*found : nullptr;
}

void AudioSource::begin(Sound sound, bool is_clip) {
  if (!sound || !enabled() || removed() || !object().active()) return;
  // Ids are counted across all sources of the run and not reused, because the mixer takes a new id
  // for a new sound.
  playbacks_.push_back({++run_state<VoiceIds>().last, sound, frames_of(sound), is_clip});
}

void AudioSource::play() {
  // Resumes only if the paused sound is still `clip`. If the clip has been changed meanwhile, or
  // is already playing, it starts from the beginning.
  if (Playback* held = clip_playback(); held != nullptr && held->paused && held->sound == clip) {
    held->paused = false;
    return;
  }
  std::erase_if(playbacks_, [](const Playback& playback) { return playback.is_clip; });
  begin(clip, true);
}

void AudioSource::play_if_silent() {
  if (!playing()) play();
}

void AudioSource::pause() {
  // One-shots play on.
  if (Playback* playback = clip_playback()) playback->paused = true;
}

void AudioSource::stop() { playbacks_.clear(); }

void AudioSource::play_once(Sound sound) { begin(sound, false); }

bool AudioSource::playing() const {
  // One-shots count too, so play_if_silent() does not start the clip while one is sounding.
  return std::ranges::count(playbacks_, false, &Playback::paused) > 0;
}

void AudioSource::on_start() {
  if (play_on_start) play();
}

void AudioSource::on_enable() { Roster<AudioSource>::get().join(*this); }

void AudioSource::on_disable() {
  // The playbacks are dropped, not paused, so enabling the source again does not resume them.
  stop();
  Roster<AudioSource>::get().leave(*this);
}

void AudioSource::advance_all() {
  Roster<AudioSource>::get().for_each([](AudioSource& source) {
    for (Playback& playback : source.playbacks_) {
      // `loop` is read each frame: a looping clip keeps its frames, and once the flag is cleared
      // it lasts for the `frames_left` it still has.
      if (!playback.paused && !(playback.is_clip && source.loop)) --playback.frames_left;
    }
    std::erase_if(source.playbacks_, [](const Playback& p) { return p.frames_left <= 0; });
  });
}

std::vector<Voice> current_voices() {
  std::vector<Voice> voices;
  Roster<AudioSource>::get().for_each([&](const AudioSource& source) {
    // A muted source is still listed, at volume 0, so its sounds keep their place in time and are
    // heard again when it is unmuted.
    const float volume = source.muted ? 0 : std::clamp(source.volume, 0.0f, 1.0f);
    for (const AudioSource::Playback& playback : source.playbacks_) {
      voices.push_back(
          {playback.id, playback.sound, volume, playback.is_clip && source.loop, playback.paused});
    }
  });
  return voices;
}

}  // namespace gloop
