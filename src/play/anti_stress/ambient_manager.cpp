#include "play/anti_stress/ambient_manager.h"

#include "engine/widgets/widgets.h"

namespace gloop {
namespace {

constexpr float kSilent = 0.01f;
constexpr float kFadeStep = 0.1f;  // the share of its value that a slider loses in a frame

}  // namespace

void SoundContainer::Configure(Sprite soundSprite, const std::string& soundName) const {
  if (soundSprite) soundImage.sprite().set(soundSprite);
  soundNameText.label().text = soundName;
}

// Whatever width the list has given the row, its height follows so that its picture is not
// squashed.
Sequence SoundContainer::keep_proportions() {
  co_await next_frame();
  const Vec3 scale = object().scale();
  object().set_scale({scale.x, scale.x, scale.z});
}

void AmbientManager::on_start() {
  for (int i = 0; i < std::ssize(clips); ++i) {
    const Object source =
        Prop(object()).spawn("Source_" + std::to_string(i)).looping_sound(clips[i]);
    source.audio().volume = 0;
    source.audio().play();
    sources.push_back(source);

    const Object row = soundContainerPrefab.copy();
    row.attach_to(soundsParentContent);
    const SoundContainer& container = row.get<SoundContainer>();
    volumeSliders.push_back(container.volumeSlider);
    container.volumeSlider.get<Slider>().changed.add(this, [this, i] { ChangeVolume(i); });
    container.Configure(soundSprites.at(i), clipsNames.at(i));
  }
  // The rows stand a little closer than their pictures are tall: only their shadows meet.
  constexpr float kOverlap = 0.06f;
  const Vec2 row_size = soundContainerPrefab.sprite().picture().bounds().size();
  soundsParentContent.parent().get<ScrollView>().lay_out_column(row_size - Vec2{0, kOverlap});
}

void AmbientManager::ChangeVolume(int sliderIndex) const {
  AudioSource& source = sources.at(sliderIndex).audio();
  source.play_if_silent();
  source.volume = volumeSliders.at(sliderIndex).get<Slider>().value();
}

Sequence AmbientManager::ClearSounds() {
  for (bool fading = true; fading;) {
    fading = false;
    for (int i = 0; i < std::ssize(volumeSliders); ++i) {
      Slider& slider = volumeSliders[i].get<Slider>();
      const bool audible = slider.value() > kSilent;
      slider.set_value(audible ? blend(slider.value(), 0.0f, kFadeStep) : 0);
      fading |= audible;
      ChangeVolume(i);
    }
    if (fading) co_await next_frame();
  }
}

}  // namespace gloop
