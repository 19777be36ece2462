#include <array>

#include "menus/menu_parts.h"
#include "shell/navigation.h"

namespace gloop {
namespace {

constexpr Folder art{"shell/doors"};

struct Door {
  const char* scene;
  const char* picture;
  const char* caption;
  Vec2 position;
};

// The doors stand on the shelf and on the floor of the backdrop. The floor is high enough, and the
// doors small enough, that a door's touchable part stays clear of the strip along the bottom edge
// where a wrist rests.
constexpr float kDoorScale = 0.9f;
constexpr float kUpstairs = 1.22f;
constexpr float kDownstairs = -1.4f;
// The arches upstairs reach the place of the hub's Playroom button, which may be tapped twice.
constexpr Rect kBelowTheArch{-0.95f, -1.25f, 0.95f, 0.8f};

constexpr std::array<Door, 7> kDoors{{
    {"6Shopping", "supermarket", "Supermarket", {-2.25f, kUpstairs}},
    {"Cooking", "cooking", "Cooking", {0, kUpstairs}},
    {"AirportEntrance", "airport", "Airport", {2.25f, kUpstairs}},
    {"MakeupSlime", "makeup", "Make-up", {-3.375f, kDownstairs}},
    {"GlowAndOcean", "glow_ocean", "Glow & ocean", {-1.125f, kDownstairs}},
    {"DeformLooks", "deform_toy", "Bendy toy", {1.125f, kDownstairs}},
    {"ConeCutting", "cone_cutting", "Cone cutting", {3.375f, kDownstairs}},
}};

}  // namespace

// Each door is named "Door " and the name of the scene behind it.
void build_playroom() {
  spawn("Playroom").picture(art("backdrop")).with<BackToHub>();
  home_button();
  for (const Door& door : kDoors) {
    Prop button = spawn(std::string("Door ") + door.scene)
                      .picture(art(door.picture), 1)
                      .at(door.position)
                      .scaled(kDoorScale)
                      .with<Button>([scene = door.scene] { load_scene(scene); });
    button.get<Button>().area = kBelowTheArch;
    add_caption(button, door.caption, -0.9f, 2);
  }
}

}  // namespace gloop
