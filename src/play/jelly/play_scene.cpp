// JellyPlay: the jelly is thrown through golden stars for coins, and into the fridge for a new one.

#include "engine/physics/soft_body.h"
#include "engine/widgets/widgets.h"
#include "kit/jellies.h"
#include "kit/kit.h"
#include "kit/list_cues.h"
#include "play/jelly/jelly_script.h"
#include "play/jelly/shapes.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

constexpr Folder art = kJellyArt;
constexpr Folder kPlaceArt{"play/jelly/places"};
constexpr Folder kHub{"shell/hub"};
constexpr Folder kButtons{"shell/buttons"};
// The position is the place number used by Scenessss, PanelBtn and CoinVal, so "snow" must stay at
// kSnowyPlace.
constexpr const char* kPlaceNames[jellyscript::kPlaces] = {"meadow", "beach", "candy", "reef",
                                                           "sunset", "moon",  "snow"};

// Everything here starts hidden; jellyscript::on_start shows the chosen place.
void add_places(jellyscript& scene) {
  for (int place = 0; place < jellyscript::kPlaces; ++place) {
    scene.Scenessss.at(place) = add_backdrop(kPlaceArt(kPlaceNames[place])).inactive();
  }
  const Prop snow = spawn("Snow").at({0, 3.4f}).inactive();
  emit_from_start(snow,
                  {.pictures = {art("flake")},
                   .rate = 12,
                   .loop = true,
                   .life = {6},
                   .speed = {0.9f, 1.4f},
                   .direction = 265,
                   .spread = 30,
                   .area = {10, 0},
                   .size = {0.5f, 1.1f},
                   .spin = {-60, 60}},
                  order::kTable);
  scene.Snowww = snow;
}

// Gives the last star, which is the one that the hint hand goes to.
Prop add_targets() {
  constexpr Vec2 kStars[] = {
      {-3.9f, 0.3f}, {-2.5f, 1.2f}, {3.7f, 1.2f}, {2.3f, 1.5f}, {0.9f, 0.9f}};
  // Far enough from the right edge that it stays whole as it swells.
  const Prop fridge = spawn("Fridge").tagged("Tag1").at({3.6f, kJellyFloor + 1.1f});
  // The fridge's tag makes FridgeCollide swap the jelly. The stars below carry no tag, so they
  // give a coin and nothing else.
  jelly_target(fridge.picture(art("fridge"), order::kTable), 0.2f, sfx("magic"));

  Prop star;
  int note = 0;
  for (const Vec2 place : kStars) {
    // One note for each star, in the same order; a sixth star needs a sixth note, or the index
    // runs past the end.
    constexpr const char* kNotes[] = {"click_2", "click_4", "click_6", "click_9", "click_14"};
    star = spawn("Star").at(place).picture(art("gold_star"), order::kTable).clip(bob());
    jelly_target(star, 0.35f, sfx(kNotes[note++]));
  }
  return star;
}

// Gives its label.
Prop add_counter() {
  // FridgeCollide finds "Coins" by name as the place its coins fly to, and plays "CoinSound" by
  // name when one lands.
  const Prop coins = spawn("Coins").at({1.95f, kTopRow}).picture(kHub("coin"), order::kPanel - 2);
  add_panel(coins.spawn("plate").at({1.05f, 0}), {3, 0.72f}, order::kPanel - 3);
  spawn("CoinSound").sound(sfx("coin"));
  return coins.spawn("CoinsText").at({1.4f, 0}).text("", {.max_width = 1.95f}, order::kPanel - 2);
}

Prop add_jelly(const JellyShape& shape, const Object& coin, const Object& label) {
  const Prop jelly = spawn("Jelly").at({-0.8f, kJellyDropY});
  // Marks where a won coin starts its flight.
  jelly.spawn("ChildObj");
  make_jelly(jelly, shape.picture, shape.outline, add_jelly_face(jelly, 0), sfx("poke"));
  // The SoftBody must exist by now, so this stays after make_jelly.
  jelly.get<SoftBody>().firmness = shape.firmness;
  return jelly.with<FridgeCollide>(coin, label);
}

// Builds the lock over a card. The name matters: jellyscript::unlock finds "Lock" plus the number,
// destroys it and makes the card's button work again.
void add_lock(const Prop& card, int number) {
  const Prop lock = card.spawn("Lock" + std::to_string(number));
  Button& rattle = lock.picture(art("lock"), order::kPanel + 4).sound(sfx("drop")).add<Button>();
  rattle.silent = true;
  rattle.clicked.add([lock] { lock.audio().play(); });
  lock.spawn("coin").at({-0.55f, -0.48f}).scaled(0.6f).picture(kHub("coin"), order::kPanel + 5);
  // The price follows the rule in unlock: lock 3 shows 3000 and opens at 3000 coins.
  lock.spawn("price")
      .at({0.2f, -0.48f})
      .text(std::to_string(number * jellyscript::kCoinsPerLock), {.size = 0.38f, .color = kWhite},
            order::kPanel + 5);
  card.get<Button>().interactable = false;
}

// Three cards in the window with a little room at its ends, so that the list rests on three whole
// places and the fourth stays out of sight; arrows over the panel's rim say that there are more.
constexpr float kPlaceCell = 2.75f;
constexpr int kPlacesShown = 3;
// The window is 2.75 * 3 + 0.15 = 8.4 wide, while the seven cards take 7 * 2.75 = 19.25, so the
// rest is reached by scrolling.
constexpr Vec2 kPlacesWindow{kPlaceCell * kPlacesShown + 0.15f, 2.5f};
constexpr float kPlacesCueBeyond = 0.22f;

void add_places_panel(jellyscript& scene) {
  const Vec2 size = kPlacesWindow + Vec2{0.2f, 0.1f};
  const Prop panel = add_panel(spawn("Places").at({0, -0.4f}), size, order::kPanel);
  panel.add<Blocker>(Rect::around({}, size));
  // PanelEnab sweeps the list by this name.
  const Prop places = panel.spawn("P");
  ScrollView& list =
      add_scroll_view(places, Rect::around({}, kPlacesWindow), Scrolls::Horizontally);
  for (int place = 0; place < jellyscript::kPlaces; ++place) {
    const Prop card = list.content().spawn("Place" + std::to_string(place));
    card.picture(art("frame"), order::kPanel + 3).with<Button>(scene.object(), "PanelBtn", place);
    card.spawn("view").scaled(0.25f).picture(kPlaceArt(kPlaceNames[place]), order::kPanel + 2);
    // Scenebuttons has room for numbers 0 to 5 only, so card 6 must skip the lines below or at()
    // would throw.
    if (place == jellyscript::kSnowyPlace) {  // free, like the first
      // The hint shows only while the first place is the chosen one.
      guide(card, Gesture::tap(), [] { return game().CoinVal == 0; });
      continue;
    }
    scene.Scenebuttons.at(place) = card;
    // Card 0 is stored too, though it has no lock, so that each index equals its place number.
    if (place > 0) add_lock(card, place);
  }
  // Laid out once all the cards are in the content.
  list.lay_out_row({kPlaceCell, 2.4f});
  add_more_cues(places, kPlacesCueBeyond, order::kButton);

  // The panel reaches 4.3 to the side and 1.3 up from its centre, so the cross sits just above its
  // top right corner.
  const Prop cross = panel.spawn("Cross").at({3.95f, 1.6f});
  cross.picture(kButtons("close"), order::kButton).with<Button>(scene.object(), "CrossButton");
  guide(cross, Gesture::tap());
  // Hidden once it is fully built; PanelEnab brings it out.
  scene.PlayerPanel = panel.inactive();
}

}  // namespace

// Builds the scene in the order its parts need each other: the star, the label and the coin
// template come before the jellies, which take them as arguments.
void build_jelly_play() {
  jellyscript& scene = add_controller<jellyscript>();
  add_effects();
  add_places(scene);
  add_jelly_room();

  const Prop star = add_targets();
  const Prop label = add_counter();
  const Prop coin = spawn("Coin").picture(kHub("coin"), order::kPanel - 1).as_template();
  // Each shape gets two jellies: a hidden one for the start, with the hint that leads to the star,
  // and a template without it, copied after a visit to the fridge. Both lists are filled in step,
  // so that JelloSpriteInt picks the same shape from either.
  for (const JellyShape& shape : jelly_shapes()) {
    scene.AllpLayers.push_back(guide_to(add_jelly(shape, coin, label), star).inactive());
    scene.Playerinst.push_back(add_jelly(shape, coin, label).as_template());
  }
  add_places_panel(scene);

  home_button(scene.object(), "Home");
  // The name serves both as the object's name and as the name of its picture.
  const auto top_button = [&](const char* name, float x, const char* message) {
    picture_button(overlay().spawn(name), {x, kTopRow}, art(name), scene.object(), message);
  };
  top_button("shapes_button", -3.05f, "Reply");
  top_button("places_button", -1.9f, "PanelEnab");
}

}  // namespace gloop
