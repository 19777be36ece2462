// Mono sound in memory, and the finish that every baked sound gets.
#pragma once

#include "text.h"

namespace gloop::bake {

inline constexpr int kSampleRate = 44100;
using Wave = std::vector<float>;  // full scale is 1

size_t samples_in(double seconds);
float from_decibels(double decibels);
float peak_of(const Wave& wave);

// Adds `wave` to `mix`, which grows as needed.
void mix_into(Wave& mix, const Wave& wave, size_t start, float gain);

// Played faster, and so higher; a wobble swings the pitch by `depth` semitones, `rate` times a
// second.
struct Wobble {
  double rate = 0;
  double depth = 0;
};
Wave transposed(const Wave& wave, double semitones, Wobble wobble = {});

// Dies away evenly, to end so many decibels lower.
void decay(Wave& wave, double decibels);

// Just long enough to take the click out of both ends.
void fade_edges(Wave& wave);

// Drops the inaudible start or end.
void trim_start(Wave& wave);
void trim_end(Wave& wave);

// Exactly `length` samples, with what rang on past the end added to the start: a seamless loop.
Wave wrapped(const Wave& wave, size_t length);

// To the common loudness plus `decibels`, but always with headroom for other sounds.
void level(Wave& wave, double decibels);

void write_wav(const Wave& wave, const fs::path& path);

}  // namespace gloop::bake
