#include "studio.h"

#include <algorithm>
#include <cstring>

#include "process.h"

namespace gloop::bake {
namespace {

// Whether a word of an effect chain still belongs to `synth`, and does not begin another effect.
bool is_synth_word(const std::string& word) {
  static const Words kWords = split(
      "synth sine sin square triangle tri sawtooth saw trapezium exp pluck noise whitenoise "
      "tpdfnoise pinknoise brownnoise create mix amod fmod");
  return word[0] < 'a' || word[0] > 'z' || std::ranges::count(kWords, word) > 0;
}

}  // namespace

Wave Studio::synthesize(Words effects) const {
  // Without a length, SoX would go on until the disk is full.
  if (effects.size() < 3 || to_number(effects[1]) <= 0) fail("synth needs a length and a wave");
  const std::string length = effects[1];
  for (size_t i = 2; i + 1 < effects.size(); ++i) {
    std::string& next = effects[i + 1];
    if (effects[i] == "synth" && next[0] >= 'a') {
      effects.insert(effects.begin() + std::ptrdiff_t(i + 1), length);  // a sweep needs it again
    } else if (effects[i] == "triangle" || effects[i] == "sawtooth" || effects[i] == "square") {
      replace_all(next, "/", ":");  // SoX's falling exponential sweep is only right for sines
    }
  }
  // The oscillators run at full scale, where any filter after them would clip.
  effects.insert(std::ranges::find_if_not(effects, is_synth_word), {"vol", "0.1"});
  return sox({"-r", std::to_string(kSampleRate), "-c", "1", "-n"}, effects);
}

Wave Studio::say(const std::string& text) const {
  // Spoken slowly and with a lively melody, then played faster: a brighter, younger voice.
  // Flite begins with a pause that is not quite silent, so it is cut by the clock.
  const std::string speech = folder_ / "speech.wav";
  run({"flite", "-voice", "slt", "--setf", "duration_stretch=1.35", "--setf",
       "int_f0_target_stddev=42", "-t", text, "-o", speech});
  Wave wave = sox({speech}, split("trim 0.16 vol 0.3 highpass 120 speed 350c treble 4 3000"));
  trim_start(wave);
  return wave;
}

Wave Studio::play(const std::string& score) const {
  const std::string abc = folder_ / "score.abc", midi = folder_ / "score.mid";
  const std::string take = folder_ / "take.wav";
  if (!fs::exists(kSoundFont)) fail("{} is not installed", kSoundFont);
  write_file(abc, score);
  const std::string remarks = run({"abc2midi", abc, "-o", midi});
  if (remarks.find("Error") != remarks.npos) fail("{}", remarks);  // its exit status does not tell
  run({"fluidsynth", "-niq", "-C0", "-r", std::to_string(kSampleRate), "-O", "float", "-F", take,
       kSoundFont, midi});
  return sox({take}, {});
}

Wave Studio::sox(const Words& input, const Words& effects) const {
  const std::string raw = folder_ / "samples.f32";
  Words command = {"sox", "-R"};  // the same noise on every run
  for (const Words& part : {input, {"-r", std::to_string(kSampleRate), "-c", "1", raw}, effects}) {
    command.insert(command.end(), part.begin(), part.end());
  }
  const std::string remarks = run(command);
  if (remarks.find("clipped") != remarks.npos) fail("{}", remarks);

  const std::string bytes = read_file(raw);
  Wave wave(bytes.size() / sizeof(float));
  if (wave.empty()) fail("a layer makes no sound");
  std::memcpy(wave.data(), bytes.data(), wave.size() * sizeof(float));
  return wave;
}

std::string Studio::run(const Words& command) const {
  return run_program(command, folder_ / "log");
}

}  // namespace gloop::bake
