/*
 * Builds the screen where a play is picked from a block of tiles. build_activity_hub() puts the
 * tiles under one parent, gives ActivitySelection the tiles and lists it works with, and has every
 * tile's button send an event to the object that carries that component. CentredRows places the
 * active tiles anew in each frame, so code that switches a tile on or off need not move the
 * others.
 */
#include "menus/menu_parts.h"
#include "shell/activity_selection.h"

namespace gloop {
namespace {

constexpr Folder art{"shell/plays"};
constexpr int kTileOrder = 2;

// Keeps its active children in one or two centred rows, so that no recipe's offer has a gap.
class CentredRows : public Component {
 public:
  // Up to three tiles make one row at y 0; beyond that the upper row takes the larger half. With
  // five, three go on top in columns -1, 0 and 1, and tiles 3 and 4 land below at -0.5 and 0.5,
  // since (3 + 5 - 1) / 2 is 3.5.
  void on_frame() override {
    constexpr Vec2 kCell{2.4f, 2.3f};
    std::vector<Object> tiles = object().children();
    std::erase_if(tiles, [](const Object& tile) { return !tile.active_self(); });
    const int count = std::ssize(tiles);
    const int in_top_row = count <= 3 ? count : (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
      const bool top = i < in_top_row;
      const float column = top ? i - (in_top_row - 1) / 2.0f : i - (in_top_row + count - 1) / 2.0f;
      const float row = in_top_row == count ? 0 : top ? 0.5f : -0.5f;
      tiles[i].set_local_position({column * kCell.x, row * kCell.y});
    }
  }
};

}  // namespace

void build_activity_hub() {
  Prop owner = spawn("ActivitySelection").picture(art("backdrop"));
  spawn_rising_bubbles(kTileOrder - 1);
  spawn("Title").at({0, 2.42f}).text("Let's play!", headline(0.62f), kTileOrder);
  home_button();

  Prop items = spawn("Items").at({0, -0.3f});
  Prop offer = grow_in(items.spawn("Offer")).with<CentredRows>();
  const auto tile = [&](const char* name, const char* picture, const char* caption) {
    return dress_tile(offer.spawn(name), art(picture), caption, kTileOrder);
  };

  using enum ActivitySelection::Play;
  ActivitySelection& hub = owner.add<ActivitySelection>();
  hub.Watermelon = tile("PlayWatermelon", "watermelon_stretch", "Melon pull")
                       .inactive()
                       .with<Button>(owner, "Level1", kWatermelonStretch);
  Prop magnet =
      tile("PlayMagnet", "magnet", "Magnet").inactive().with<Button>(owner, "Level", kMagnet);
  tile("PlayStretch", "stretch", "Stretch").with<Button>(owner, "Level", kStretch);
  tile("PlayDots", "poke", "Poke").with<Button>(owner, "Level", kDots);
  Prop prints = tile("PlayPrints", "prints", "Hand prints").with<Button>(owner, "Level", kPrints);
  Prop bubble = tile("BubbleScene", "bubble", "Bubble").with<Button>(owner, "Level", kBubble);
  hub.MiniGameCandy =
      make_button(tile("icon-mini-game", "hat_catch", "Catch").inactive(), owner, "MiniGame");
  dress_tile(offer.spawn("PlaySuperSlime"), kMenuArt("tiles/super_slime"), "Super slime",
             kTileOrder)
      .with<Button>(owner, "SimulationScene");

  // The lists overlap: the bubble is in all three, so hiding the tiles of one list can hide a tile
  // that another shows.
  hub.RemainActivities = {prints, bubble};
  hub.OneActivity = {prints, bubble};
  hub.MagnetBubble = {magnet, bubble};
  hub.Items = items;
  // The lower row stays clear of the strip along the bottom edge, where a wrist rests.
  hub.Psts = {{{0, -0.25f}, {1, 1}}};
}

}  // namespace gloop
