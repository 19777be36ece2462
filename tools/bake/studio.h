// The three sources of sound: SoX's oscillators, Flite's voice and FluidSynth's instruments.
#pragma once

#include "wave.h"

namespace gloop::bake {

// The instruments that `Studio::play` plays: a General MIDI soundfont under the MIT licence.
inline constexpr char kSoundFont[] = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";

class Studio {
 public:
  // `folder` takes the files that pass between the programs.
  explicit Studio(fs::path folder) : folder_(std::move(folder)) {}

  Wave synthesize(Words effects) const;  // a SoX effect chain that begins with "synth"
  Wave say(const std::string& text) const;
  Wave play(const std::string& score) const;  // in ABC notation

 private:
  Wave sox(const Words& input, const Words& effects) const;
  std::string run(const Words& command) const;

  fs::path folder_;
};

}  // namespace gloop::bake
