/*
 * Shapes mono samples in memory and writes them as a 16-bit WAV. Layers are transposed, decayed
 * and mixed, and may pass full scale while that goes on. `level` then has to run before
 * `write_wav`, which does not clamp: it brings the highest peak down to about half of full scale.
 */
#include "wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace gloop::bake {
namespace {

constexpr double kCommonLoudness = -19;   // dB of full scale, over the loudest window
constexpr double kLoudnessWindow = 0.15;  // seconds: about as long as the ear gathers
constexpr double kHighestPeak = -6;       // dB of full scale
constexpr double kInaudible = -54;        // dB below the sound's own peak
constexpr double kFadeIn = 0.001;         // seconds
constexpr double kFadeOut = 0.008;

double loudness_of(const Wave& wave) {
  // 0.15 s is 6615 samples. `energy` is a running sum over the latest of them: each new square is
  // added, and the one that leaves the window is taken off.
  const size_t window = samples_in(kLoudnessWindow);
  double energy = 0, most = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    energy += wave[i] * wave[i];
    if (i >= window) energy -= wave[i - window] * wave[i - window];
    most = std::max(most, energy);
  }
  // Divides by the full window even if the sound is shorter, so a steady tone of 0.015 s reads 10
  // dB lower than a long one.
  return std::sqrt(most / static_cast<double>(window));
}

auto audible_in(const Wave& wave) {
  // -54 dB is about 0.002 of the peak. The floor is fixed before trimming starts, and in a silent
  // wave nothing lies above it.
  const float floor = peak_of(wave) * from_decibels(kInaudible);
  return [floor](float sample) { return std::abs(sample) > floor; };
}

// `sample` points to the outermost of `count`.
void fade_from_edge(auto sample, size_t count) {
  // The outermost sample becomes 0 and the gain climbs inwards. A reverse iterator makes the same
  // loop a fade-out.
  for (size_t i = 0; i < count; ++i) *sample++ *= static_cast<float>(i) / static_cast<float>(count);
}

void append_little_endian(std::string& bytes, uint32_t value, int size) {
  // Lowest byte first: 44100 is AC44 in hexadecimal and is written as 44, then AC.
  for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

size_t samples_in(double seconds) { return std::lround(std::max(seconds, 0.0) * kSampleRate); }

float from_decibels(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

float peak_of(const Wave& wave) {
  float peak = 0;
  for (float sample : wave) peak = std::max(peak, std::abs(sample));
  return peak;
}

void mix_into(Wave& mix, const Wave& wave, size_t start, float gain) {
  mix.resize(std::max(mix.size(), start + wave.size()));
  for (size_t i = 0; i < wave.size(); ++i) mix[start + i] += gain * wave[i];
}

Wave transposed(const Wave& wave, double semitones, Wobble wobble) {
  Wave result;
  // The loop reads `wave[i + 1]`, so it stops before the last sample; a wave of one sample gives
  // an empty result.
  for (double position = 0; position + 1 < static_cast<double>(wave.size());) {
    const auto i = static_cast<size_t>(position);
    const auto fraction = static_cast<float>(position - std::floor(position));
    result.push_back(std::lerp(wave[i], wave[i + 1], fraction));
    // Counted in samples already made, so the wobble keeps its rate whatever the pitch.
    const double turns = wobble.rate * static_cast<double>(result.size()) / kSampleRate;
    // At 12 semitones the position moves 2 samples at a time, and the result is half as long.
    position += std::exp2((semitones + wobble.depth * std::sin(2 * std::numbers::pi * turns)) / 12);
  }
  return result;
}

void decay(Wave& wave, double decibels) {
  // The steps multiply up to the full fall: with 20 dB the last sample is scaled by 0.1.
  const double step = std::pow(10, -decibels / 20 / static_cast<double>(wave.size()));
  double gain = 1;
  for (float& sample : wave) sample *= static_cast<float>(gain *= step);
}

void fade_edges(Wave& wave) {
  // Normally 44 samples in and 353 out. Half the wave is the limit, so the two fades never
  // overlap.
  fade_from_edge(wave.begin(), std::min(samples_in(kFadeIn), wave.size() / 2));
  fade_from_edge(wave.rbegin(), std::min(samples_in(kFadeOut), wave.size() / 2));
}

void trim_start(Wave& wave) {
  wave.erase(wave.begin(), std::ranges::find_if(wave, audible_in(wave)));
}

void trim_end(Wave& wave) {
  // `base()` points just past the last audible sample, which is therefore kept.
  wave.erase(std::find_if(wave.rbegin(), wave.rend(), audible_in(wave)).base(), wave.end());
}

Wave wrapped(const Wave& wave, size_t length) {
  Wave loop(length);
  // `length` must not be 0 unless the wave is empty. With 5 samples and a length of 3, samples 3
  // and 4 are added to 0 and 1; a shorter wave is followed by silence.
  for (size_t i = 0; i < wave.size(); ++i) loop[i % length] += wave[i];
  return loop;
}

void level(Wave& wave, double decibels) {
  if (peak_of(wave) == 0) fail("is silent");
  // A short click meets the ceiling before the common loudness, and can still be made quieter.
  const double gain =
      std::min<double>(from_decibels(kCommonLoudness + decibels) / loudness_of(wave),
                       from_decibels(kHighestPeak + std::min(decibels, 0.0)) / peak_of(wave));
  for (float& sample : wave) sample *= static_cast<float>(gain);
}

void write_wav(const Wave& wave, const fs::path& path) {
  const auto data_size = static_cast<uint32_t>(2 * wave.size());
  std::string bytes = "RIFF";
  // What follows this field besides the samples: 4 bytes of "WAVE", 24 of the format chunk and 8
  // of the data chunk's header.
  append_little_endian(bytes, 36 + data_size, 4);
  bytes += "WAVEfmt ";
  append_little_endian(bytes, 16, 4);  // the size of this chunk
  append_little_endian(bytes, 1, 2);   // plain samples
  append_little_endian(bytes, 1, 2);   // channels
  append_little_endian(bytes, kSampleRate, 4);
  append_little_endian(bytes, 2 * kSampleRate, 4);  // bytes a second
  append_little_endian(bytes, 2, 2);                // bytes a sample
  append_little_endian(bytes, 16, 2);               // bits a sample
  bytes += "data";
  append_little_endian(bytes, data_size, 4);
  for (float sample : wave) {
    // Negative samples wrap to two's complement, and the low two bytes are what the format wants:
    // -1 becomes FF FF.
    append_little_endian(bytes, static_cast<uint32_t>(std::lround(sample * INT16_MAX)), 2);
  }
  write_file(path, bytes);
}

}  // namespace gloop::bake
