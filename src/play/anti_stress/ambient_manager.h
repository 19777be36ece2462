#pragma once

#include "engine/engine.h"

namespace gloop {

// One row of the list of ambient sounds.
class SoundContainer : public Component {
 public:
  Object soundImage;
  Object volumeSlider;
  Object soundNameText;

  void Configure(Sprite soundSprite, const std::string& soundName) const;

  void on_start() override { run(keep_proportions()); }

 private:
  Sequence keep_proportions();
};

// A mix of loops that all play from the start, each as loud as its slider says.
class AmbientManager : public Component {
 public:
  AmbientManager() { handle("ClearSounds", &AmbientManager::ClearSounds); }

  std::vector<Sound> clips;
  std::vector<std::string> clipsNames;
  std::vector<Sprite> soundSprites;
  Object soundsParentContent;  // the content of a scroll view
  Object soundContainerPrefab;

  void ChangeVolume(int sliderIndex) const;
  // Fades the whole mix out.
  Sequence ClearSounds();

  void on_start() override;

 private:
  std::vector<Object> sources;
  std::vector<Object> volumeSliders;
};

}  // namespace gloop
