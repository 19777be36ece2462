/*
 * Turns recipe sections and ABC scores into jobs that each bake one WAV file. Both entry points
 * end in `sound_job`, which keys the job by its source text and stores a function that makes the
 * raw sound later, when the job runs with a folder for its files. For a recipe that function
 * records each layer through `Studio`, shapes it and mixes its repeats into one wave; for a score
 * it plays the whole text. The shared finish then trims or wraps the wave, levels it and writes
 * it, in that order.
 */
#include "sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "studio.h"

namespace gloop::bake {
namespace {

// Goes into the key beside name and source. A change to the mixing or the finish shows in neither
// of those, so this text has to change along with it.
constexpr char kMethod[] = "sound 2";
constexpr char kScoreSettings[] = "%bake ";  // a comment to other readers of ABC
// These must match the keys that `add_layer` asks for: `get` answers 0 for an unknown key and does
// not complain.
constexpr char kLayerSettings[] = "at gain decay wobble times every notes rise wane scatter vary";

// The `key=value` words at the start of a line, and the words after them.
class Settings {
 public:
  // Stops at the first word without '=', so later words may hold one, as ABC's natural sign does.
  // `at=0,0.5 gain=-3 play 12 c` gives two values for `at`, one for `gain`, and leaves `play 12
  // c`.
  Settings(const Words& line, std::string_view known_keys) {
    const Words known = split(known_keys);
    auto word = line.begin();
    for (; word != line.end() && word->find('=') != word->npos; ++word) {
      const Words parts = split(*word, "=,");
      if (parts.size() < 2 || std::ranges::count(known, parts[0]) == 0) {
        fail("'{}' is not a setting ({})", *word, known_keys);
      }
      // A repeated key adds to its list: `at=0 at=1` equals `at=0,1`.
      for (size_t i = 1; i < parts.size(); ++i) values_[parts[0]].push_back(to_number(parts[i]));
    }
    rest_.assign(word, line.end());
  }

  size_t count(const std::string& key) const {
    return values_.contains(key) ? values_.at(key).size() : 0;
  }
  // A list of values starts over when `index` passes its end. Settings not given are 0.
  double get(const std::string& key, size_t index = 0) const {
    // With the values 0, 4, 7, index 4 gives 4 % 3 = 1, so 4. The check on the count also keeps
    // the remainder from dividing by zero.
    return count(key) > 0 ? values_.at(key)[index % count(key)] : 0;
  }
  const Words& rest() const { return rest_; }

 private:
  std::map<std::string, std::vector<double>> values_;
  Words rest_;
};

Wave record(const Words& words, const Studio& studio) {
  // The chain keeps its first word here because `synthesize` expects it; `say` and `play` drop
  // theirs.
  if (!words.empty() && words[0] == "synth") return studio.synthesize(words);
  if (words.size() >= 2 && words[0] == "say") {
    return studio.say(fmt::format("{}", fmt::join(words.begin() + 1, words.end(), " ")));
  }
  if (words.size() >= 3 && words[0] == "play") {
    // A note lasts a tenth of a second, and the closing rest lets the last one ring.
    Wave wave = studio.play(fmt::format(
        "X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI program {}\n%%MIDI nobeataccents\n{} z16|\n",
        words[1], fmt::join(words.begin() + 2, words.end(), " ")));
    // Without this a layer's `at` would count from the silence before the note, and `decay` would
    // spread over the closing rest.
    trim_start(wave);
    trim_end(wave);
    return wave;
  }
  fail("'{}' is not a layer (synth, say or play)", fmt::join(words, " "));
}

// `dice` is shared by the layers of a recipe, so a new repeat or layer changes the chances of
// those after it.
void add_layer(Wave& mix, const Words& line, const Studio& studio, std::mt19937& dice) {
  const Settings layer(line, kLayerSettings);
  Wave wave = record(layer.rest(), studio);
  decay(wave, layer.get("decay"));
  fade_edges(wave);
  // A wave that was trimmed to nothing also has a peak of 0, so the check guards the division by
  // `peak` below.
  const float peak = peak_of(wave);
  if (peak == 0) fail("a layer makes no sound");

  // 0 to 1. The standard distributions differ between libraries; the generator does not.
  const auto chance = [&] { return static_cast<double>(dice()) / std::mt19937::max(); };
  // The longest list sets the number of repeats, and shorter lists start over. `at=0,0.5
  // notes=0,4,7 every=1` makes three: pitch 0 at 0 s, 4 at 1.5 s and 7 at 2 s.
  const size_t times = std::max({static_cast<size_t>(std::max(layer.get("times"), 1.0)),
                                 layer.count("at"), layer.count("notes")});
  for (size_t i = 0; i < times; ++i) {
    const auto step = static_cast<double>(i);
    // Runs from 0 at the first repeat to 1 at the last, so `rise=12 times=4` adds 0, 4, 8 and 12
    // semitones. A single repeat stays at 0 instead of dividing by zero.
    const double progress = times > 1 ? step / static_cast<double>(times - 1) : 0;
    const double start =
        layer.get("at", i) + step * layer.get("every") + chance() * layer.get("scatter");
    // `vary` serves twice: `vary=2` moves the pitch up to 2 semitones either way, and below makes
    // the repeat up to 2 dB quieter. Three chances are drawn per repeat even if unused, so turning
    // on `scatter` leaves the other draws alone.
    const double pitch = layer.get("notes", i) + progress * layer.get("rise") +
                         (2 * chance() - 1) * layer.get("vary");
    const double gain =
        layer.get("gain", i) - progress * layer.get("wane") - chance() * layer.get("vary");
    // Dividing by the peak makes `gain` independent of how loud the source was. `wobble` lists the
    // rate first, then the depth.
    mix_into(mix, transposed(wave, pitch, {layer.get("wobble", 0), layer.get("wobble", 1)}),
             samples_in(start), from_decibels(gain) / peak);
  }
}

// `perform` makes the raw sound, and `heading` has the settings for its finish. A sound that plays
// instruments is baked again when the soundfont changes.
Job sound_job(const std::string& name, std::string source, bool plays_instruments,
              const Words& heading, std::function<Wave(const Studio&)> perform) {
  const std::string file = name + ".wav";
  if (plays_instruments) source += fmt::format("\n{}", kSoundFont);
  // Captured by value, because the job runs after this call has returned.
  return {name, job_key(kMethod, name, source), {file}, [=](const fs::path& folder) {
            const Settings settings(heading, "level loop");
            if (!settings.rest().empty()) fail("'{}' is not a setting", settings.rest()[0]);
            Wave wave = perform(Studio(folder));
            // A loop is neither trimmed nor faded, since its end must run straight into its start.
            if (const size_t length = samples_in(settings.get("loop")); length > 0) {
              wave = wrapped(wave, length);
            } else {
              trim_end(wave);
              fade_edges(wave);
            }
            // Comes after wrapping, which adds samples together and so changes both loudness and
            // peak.
            level(wave, settings.get("level"));
            write_wav(wave, folder / file);
            return fmt::format("sound\t{}\t{:g}\n", name,
                               static_cast<double>(wave.size()) / kSampleRate);
          }};
}

Job recipe_job(const Source& source, const Words& heading, const std::vector<Words>& layers) {
  const std::string& title = heading[0];
  if (title.size() < 3 || !title.ends_with(']')) fail("'{}' should read [name]", title);
  // Joined again from words, so different spacing or comments in the recipe leave the key as it
  // was.
  std::string text = fmt::format("{}", fmt::join(heading, " "));
  for (const Words& layer : layers) text += fmt::format("\n{}", fmt::join(layer, " "));

  const bool plays_instruments = std::ranges::any_of(layers, [](const Words& layer) {
    // The layer's settings come first and must be parsed to reach the word that names its source.
    const Words rest = Settings(layer, kLayerSettings).rest();
    return !rest.empty() && rest[0] == "play";
  });
  return sound_job(source.name_of(title.substr(1, title.size() - 2)), text, plays_instruments,
                   Words(heading.begin() + 1, heading.end()), [layers](const Studio& studio) {
                     Wave mix;
                     // The default seed is fixed, so a recipe scatters the same way on each bake.
                     std::mt19937 dice;
                     for (const Words& layer : layers) add_layer(mix, layer, studio, dice);
                     return mix;
                   });
}

}  // namespace

std::vector<Job> recipe_jobs(const Source& source) {
  const std::vector<Words> lines = read_table(source.path());
  const auto is_heading = [](const Words& line) { return line[0].starts_with('['); };
  if (!lines.empty() && !is_heading(lines[0])) fail("must begin with a [name]");

  std::vector<Job> jobs;
  for (auto heading = lines.begin(); heading != lines.end();) {
    // The search starts past the current heading, or it would find that one again. A heading with
    // no layers still makes a job, which fails in `level` because its mix is silent.
    const auto next = std::find_if(heading + 1, lines.end(), is_heading);
    jobs.push_back(recipe_job(source, *heading, {heading + 1, next}));
    heading = next;
  }
  return jobs;
}

Job score_job(const Source& source) {
  const std::string score = read_file(source.path());
  Words heading;
  for (const std::string& line : split(score, "\n")) {
    // `sizeof` counts the closing zero, hence the 1 taken off. If several lines match, the last
    // one wins.
    if (line.starts_with(kScoreSettings)) heading = split(line.substr(sizeof kScoreSettings - 1));
  }
  return sound_job(source.name(), score, true, heading,
                   [score](const Studio& studio) { return studio.play(score); });
}

}  // namespace gloop::bake
