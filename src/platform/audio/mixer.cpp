/*
 * Plays a Mix on the sound device. SDL's audio thread pulls samples through fill_buffer(), while
 * update() turns the World's voices into tracks and hands them to the Mix under the device's lock.
 * Samples come from WAV files on first use, stay in loaded_ and are shared with the Mix's
 * channels. Files are read before the lock is taken, so that a slow disk does not hold up the
 * audio thread.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/world.h"
#include "engine/sound/audio_source.h"
#include "platform/audio/quiet_alsa.h"

namespace gloop {
namespace {

constexpr Uint16 kBufferSamples = 512;  // about 12 ms

// A sound that cannot be read is logged, and silent.
Samples read_samples(Sound sound) {
  const std::string path = catalog::folder() + "/" + sound.name() + ".wav";
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  Samples samples;
  // Nothing is converted here. The Mix takes one sample of the file for each one it puts out, so a
  // file at another rate would play at the wrong pitch.
  if (SDL_LoadWAV(path.c_str(), &format, &bytes, &length) != nullptr &&
      format.freq == kSampleRate && format.channels == 1 && format.format == AUDIO_S16SYS &&
      length > 1) {
    // An odd last byte is dropped: 5 bytes give 2 samples.
    samples.resize(length / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes, samples.size() * sizeof(std::int16_t));
  } else {
    log_error("The sound " + path + " cannot be read");
  }
  SDL_FreeWAV(bytes);
  return samples;
}

// Runs on SDL's thread with the device locked, so it never overlaps follow(). The length is in
// bytes: 2048 of them are 512 floats.
void fill_buffer(void* mix, Uint8* buffer, int length) {
  static_cast<Mix*>(mix)->render({reinterpret_cast<float*>(buffer), length / sizeof(float)});
}

}  // namespace

Mixer::Mixer() {
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 1,
                             .samples = kBufferSamples,
                             .callback = fill_buffer,
                             .userdata = &mix_};
  quiet_alsa();
  const bool has_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // With no changes allowed, SDL converts for the hardware itself, and the callback gets floats at
  // kSampleRate whatever the device prefers.
  if (has_audio) device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (has_device()) {
    SDL_PauseAudioDevice(device_, 0);
    return;
  }
  log_warning(std::string("No sound device, so the game is silent: ") + SDL_GetError());
  if (has_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::~Mixer() {
  if (!has_device()) return;
  // Closing ends the callbacks, which must happen before mix_ is destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::update() {
  if (!has_device()) return;
  preload_named_sounds();
  std::vector<Mix::Track> tracks;
  for (const Voice& voice : current_voices()) {
    if (!voice.sound) continue;
    tracks.push_back({voice.id, samples_of(voice.sound), voice.volume, voice.loop, voice.paused});
  }
  SDL_LockAudioDevice(device_);
  mix_.follow(tracks);
  SDL_UnlockAudioDevice(device_);
}

void Mixer::preload_named_sounds() {
  const std::vector<Sound> named = catalog::take_named_sounds();
  const int scenes = World::current().scenes_loaded();
  if (std::exchange(scenes_seen_, scenes) != scenes) {
    // Samples held by loaded_ alone have a count of 1. A sound that a channel still plays or fades
    // out counts more, and stays until a later change of scenes.
    std::erase_if(loaded_, [&named](const auto& entry) {
      const bool in_the_mix = entry.second.use_count() > 1;
      return !in_the_mix && std::ranges::find(named, entry.first, &Sound::id) == named.end();
    });
  }
  for (const Sound sound : named) samples_of(sound);
}

const std::shared_ptr<const Samples>& Mixer::samples_of(Sound sound) {
  // A file that failed leaves an empty vector and not a null pointer, so it is not read and logged
  // again at each tick. The reference stays good while other sounds are added, as a map does not
  // move its entries.
  std::shared_ptr<const Samples>& samples = loaded_[sound.id()];
  if (!samples) samples = std::make_shared<Samples>(read_samples(sound));
  return samples;
}

}  // namespace gloop
