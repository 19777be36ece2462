// The set's menu: the ambient mix on the left, the animal board on the right.

#include "engine/widgets/widgets.h"
#include "kit/kit.h"
#include "play/anti_stress/ambient_manager.h"
#include "play/anti_stress/anti_stress_scene.h"
#include "play/anti_stress/toys.h"

namespace gloop {
namespace {

constexpr Folder ambience{"play/ambience"};
constexpr Folder animals{"play/anti_stress/animals"};
constexpr int kMenu = order::kPanel + 100;  // over the toys' own buttons

constexpr std::pair<const char*, const char*> kLoops[] = {{"ocean", "Ocean"},
                                                          {"rain", "Rain"},
                                                          {"leaves", "Forest"},
                                                          {"fire", "Campfire"},
                                                          {"night", "Night"}};
constexpr std::array kAnimals{"cat",  "dog",  "cow",     "sheep", "pig",
                              "duck", "frog", "rooster", "owl"};

// The picture of a sound sways and swells as loud as its slider has made it, so that a child
// sees which sound the slider woke. Even at its widest it stays inside the list's window.
class Sways : public Component {
 public:
  explicit Sways(Object slider) : slider_(slider) {}

  void on_frame() override {
    constexpr float kSwell = 0.04f, kTurn = 3;  // at full volume
    const float loudness = slider_.get<Slider>().value();
    const auto beat = static_cast<float>(game_time()) * 2 * kPi;
    Pose& pose = object().sprite().pose;
    pose.scale = Vec2{1, 1} * (1 + kSwell * loudness * (0.5f + 0.5f * std::sin(beat * 1.1f)));
    pose.angle = kTurn * loudness * std::sin(beat * 0.55f);
  }

 private:
  Object slider_;
};

// A big picture, its name, and a slider that ramps from quiet to loud.
SoundContainer& add_row(const Prop& row, float volume) {
  constexpr float kTrackLength = 2.6f;
  SoundContainer& parts = row.picture(kToyArt("row"), kMenu + 1).add<SoundContainer>();
  const Prop picture = row.spawn("Picture").at({-1.6f, 0}).scaled(0.7f).picture({}, kMenu + 2);
  parts.soundImage = picture;
  parts.soundNameText =
      row.spawn("Name").at({-0.9f, 0.3f}).text("", {.size = 0.2f, .align = Align::Left}, kMenu + 2);

  const Prop track = row.spawn("Slider").at({0.45f, 0}).picture(kToyArt("track"), kMenu + 2);
  const Prop bar = track.spawn("Bar").picture(kToyArt("track_fill"), kMenu + 3);
  const Prop knob = track.spawn("Knob").picture(kToyArt("knob"), kMenu + 4);
  parts.volumeSlider = track.with<Slider>(kTrackLength, knob, bar, volume);
  picture.add<Sways>(parts.volumeSlider);
  return parts;
}

Prop add_button(const Prop& place, Sprite picture, const Object& target, const char* message) {
  return place.picture(picture, kMenu + 2).with<Button>(target, message);
}

void add_ambient_mix(const Prop& menu) {
  AmbientManager& mix = add_controller<AmbientManager>();
  for (const auto& [asset, name] : kLoops) {
    mix.clips.push_back(ambience.sound(asset));
    mix.clipsNames.push_back(name);
    mix.soundSprites.push_back(ambience(asset));
  }
  // Its rows fill it, pictures and all, and its lowest slider stays clear of the strip along the
  // bottom edge where a wrist rests.
  const Prop list = menu.spawn("Ambient").at({-2.3f, -0.25f});
  ScrollView& view = add_scroll_view(list, Rect::around({}, {4.4f, 4.7f}), Scrolls::Vertically);
  view.order = kMenu + 1;
  mix.soundsParentContent = view.content();
  mix.soundContainerPrefab = Prop(add_row(spawn("SoundRow"), 0).object()).as_template();
  add_button(menu.spawn("Hush").at({-0.7f, 2.55f}), kToyArt("hush"), mix.object(), "ClearSounds");
}

void add_animal_board(const Prop& menu, AntiStressScene& scene) {
  const Prop board = menu.spawn("Animals").at({2.25f, 0.3f});
  const Prop tiles = menu.spawn("Tiles").at(board.local_position());
  for (int i = 0; i < std::ssize(kAnimals); ++i) {
    const Vec2 at{1.38f * (i % 3 - 1), 1.18f * (1 - i / 3)};
    tiles.spawn("Tile").at(at).picture(kKit("tile"), kMenu + 1);
    const Prop animal = board.spawn(kAnimals[i]).at(at).scaled(1.15f);
    animal.picture(animals(kAnimals[i]), kMenu + 2)
        .add<Button>(scene.object(), "SoundBtns", i)
        .silent = true;
    scene.AnimalSounds.push_back(animals.sound(kAnimals[i]));
  }
  scene.MainObj = board;
}

}  // namespace

Object add_sound_menu(const Prop& menu, const Object& controller) {
  // The collider keeps rays from the toys behind, as the Blocker does presses.
  menu.picture(kToyArt("menu"), kMenu).with<Blocker>(kView).box(kView.size());
  add_button(menu.spawn("CloseMenu").at({4.1f, 2.55f}), kToyArt("close"), controller,
             "ShowGameFromMenu");

  AntiStressScene& scene = add_controller<AntiStressScene>();
  scene.object().add<AudioSource>();
  spawn(AntiStressScene::kClick).sound(sfx("click_9"));
  home_button(scene.object(), "Next");
  add_button(menu.spawn("Title").at({-3.05f, 2.6f}), kToyArt("title"), scene.object(), "home");
  if (!settings().store_prefix.empty()) {
    add_button(menu.spawn("Rate").at({-1.9f, 2.6f}).scaled(0.8f), kKit("star"), scene.object(),
               "Rate");
  }

  add_ambient_mix(menu);
  add_animal_board(menu, scene);

  const SoundContainer& slime_row = add_row(menu.spawn("SlimeVolume").at({2.25f, -2.11f}), 1);
  slime_row.Configure(kToyArt("slime_icon", "glitter"), "Slime");
  return slime_row.volumeSlider;
}

}  // namespace gloop
