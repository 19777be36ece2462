/*
 * Builds the picnic stage and wires its objects to the components that answer drops and taps. Each
 * biscuit is made in several copies: whole in the bowl, as a stack of three layers on the plate,
 * and as two parts in the parts bowl. The copies start hidden, inactive or without a touch box,
 * and the trigger handlers switch them on in turn. The lists are filled in step, so that one
 * number finds the same biscuit in each of them.
 */
#include "edible/biscuit_cutting/biscuit_cutting.h"
#include "edible/edible_props.h"

namespace gloop {
namespace {

constexpr Folder art{"edible/biscuit_cutting"};

constexpr Vec2 kBowlPlace{-2, -0.55f};
constexpr Vec2 kPlatePlace{1.75f, -1};
constexpr Vec2 kPartsPlace{kPartsBowlX, 2};
constexpr float kBiscuitSize = 0.82f;
// The layers above count up from it: bottom 6, cream 7, top 8.
constexpr int kOnPlate = 6;  // the sorting order of a bottom

// For each biscuit: its place in the bowl, and those of its top and bottom in the parts bowl.
struct Places {
  Vec2 whole, top, bottom;
};
// The index is the biscuit's number. It also selects a tag from kWholeBiscuitTags with at(), so a
// further entry here needs a tag there.
constexpr Places kPlaces[] = {{{-0.98f, -0.08f}, {-0.75f, 0.25f}, {0, 0.35f}},
                              {{0.98f, -0.08f}, {0.75f, 0.25f}, {-0.62f, -0.18f}},
                              {{0, -0.3f}, {0.62f, -0.18f}, {0, -0.22f}}};

void add_pack(OreoCut& scene) {
  const Prop pack = item<DragEadible>("OreaPack", art("pack"), {2.4f, 1.6f});
  // The floor is taken from the bowl's height, so the tumbling biscuits follow if the bowl is
  // moved.
  const ParticleStyle tumble{.pictures = {kFood("biscuit", "vanilla")},
                             .rate = 2,
                             .duration = 2.2f,
                             .life = {2},
                             .speed = {1.2f, 2.2f},
                             .direction = 185,
                             .spread = 0,
                             .gravity = 6,
                             .size = {0.66f},
                             .spin = {150, 250},
                             .fade = 0,
                             .floor = kBowlPlace.y};
  // Kainchi plays the pack's child 0, so the stream has to be the first child spawned.
  pack.spawn("stream").at({-0.9f, 0}).emits(tumble, order::kStream);
  scene.Orea = guide_to(pack, scene.MainBowl);
  scene.MarshSp = art("pack_open");
  // They stand on end, to cut across the pack.
  scene.MainBowl.add<OreoCollision>().Kainchi = add_scissors(scene, "ScisorSound").turned(62);
  spawn("OreaHit").sound(sfx("drop"));
}

void add_biscuit(OreoCut& scene, int number, OreoPlace& plate, OreoUoerCol& parts,
                 CenterLayerCol& blade) {
  const Places& places = kPlaces[number];
  const Prop whole = Prop(scene.MainBowl).spawn("Biscuit").at(places.whole).scaled(kBiscuitSize);
  // whole_biscuit_number reads the number back from this tag, and DragEadible::let_go restores the
  // same sorting order after a drag.
  whole.tagged(std::string(kWholeBiscuitTags.at(number)))
      .picture(kFood("biscuit", "vanilla"), kFirstBiscuitOrder + number)
      .touch_box()
      .off<SpriteRenderer, BoxCollider>();
  // The drag shows and hides the marker on the plate, which must therefore be spawned before any
  // biscuit is added.
  whole.add<DragEadible>().Oreo = plate.Oreo;
  scene.OreaIn.push_back(whole);

  const Prop stack = spawn("On the plate").at(kPlatePlace);
  // Height 0 is the bottom, 1 the cream and 2 the top. They lie at -0.11, 0 and 0.11 from the
  // middle of the plate, so the cream is centred.
  const auto layer = [&](const char* name, const char* tag, Sprite picture, int height) {
    return stack.spawn(name)
        .tagged(tag)
        .at({0, 0.11f * static_cast<float>(height - 1)})
        .scaled(kBiscuitSize)
        .picture(picture, kOnPlate + height)
        .touch_box();
  };
  // Only the top can be touched at first. The cream gets its box back once the top is in the parts
  // bowl, and the bottom once the cream is scraped off.
  blade.DownOreo.push_back(
      layer("Bottom", "U2", kFood("wafer"), 0).with<DragEadible>().off<BoxCollider>());
  blade.Middlelayer.push_back(
      layer("Cream", "U1", kFood("cream", "vanilla"), 1).off<BoxCollider>());
  // The tap reaches OreoCut::OreoBtn by this name, which the controller's constructor registers.
  // The top can be dragged only after that sequence hands it out.
  const Prop top = press_button(layer("Top", "U0", kFood("wafer"), 2), scene.object(), "OreoBtn");
  top.get<TouchButton>().buttonDownSound = sfx("crunch");
  scene.OreoUperLayer.push_back(top);
  scene.OreoSurface.push_back(stack.inactive());

  const auto collected = [&](Vec2 at, int order) {
    return Prop(scene.MainBowl1).spawn("Part").at(at).scaled(0.6f).picture(kFood("wafer"), order);
  };
  // Two orders are set aside for each biscuit, so later parts lie over earlier ones: biscuit 0
  // takes +0 and +1, biscuit 2 takes +4 and +5.
  parts.Uperlayers.push_back(collected(places.top, order::kContents + 2 * number).hidden());
  parts.DownLayerslayers.push_back(
      collected(places.bottom, order::kContents + 2 * number + 1).hidden());
}

void add_hints(const OreoCut& scene, const Object& plate) {
  // One move is made for each biscuit in OreoBowl, so that list must be complete before the hints
  // are added.
  std::vector<LeadingHand::Move> moves;
  for (const Object& biscuit : scene.OreoBowl) moves.push_back({biscuit, plate});
  hint_hand("Hand1", {}).with<LeadingHand>(moves).hidden();
  hint_hand("Hand2", kPlatePlace).hidden();
  hint_hand("Hand3", kPlatePlace, Gesture::drag_to(kPartsPlace)).hidden();
  hint_hand("Hand4", kKnifeReady + Vec2{0, -0.7f}, Gesture::drag_to(kPlatePlace)).hidden();
  spawn("Star").at(kPartsPlace).emits(sparkle_burst(), order::kEffects).sound(sfx("sparkle"));
  spawn("Star1").at(kPlatePlace).emits(sparkle_burst(), order::kEffects).sound(sfx("squish_1"));
}

}  // namespace

void build_biscuit_cutting() {
  set_stage(art("picnic"));
  OreoCut& scene = add_controller<OreoCut>();

  const Prop bowl = mixing_bowl("Bowl", "yellow").at(kBowlPlace).trigger({3, 2.4f});
  // take_bottom expects one child in the bowl beside the biscuits. With a second layer the count
  // would stay above 1 and the ending would not come.
  add_layer(bowl, "napkin", art("napkin"), {0, -0.15f}).scaled(1);
  scene.MainBowl = bowl;
  add_pack(scene);

  OreoPlace& plate = spawn("Plate")
                         .at(kPlatePlace)
                         .picture(art("plate"), order::kTable)
                         .trigger({1.2f, 1.2f})
                         .add<OreoPlace>();
  plate.Oreo = spawn("Marker").at(kPlatePlace).picture(kFood("ring")).clip(pulse()).inactive();

  // It waits off to the right at its final height, because OreoBtn moves it along x alone, from 8
  // to 2.55.
  scene.MainBowl1 = vessel("Parts", art("basket_back"), art("basket_front"))
                        .at({8, kPartsPlace.y})
                        .trigger({2.6f, 1.4f});
  OreoUoerCol& parts = scene.MainBowl1.add<OreoUoerCol>();
  parts.MainBowl = bowl;

  // Its own box stays off until take_top hands it out. The blade is a child with a separate
  // trigger, and CenterLayerCol reaches the knife as its parent.
  const Prop knife = bobbing_item("Knife", art("knife"), {8, kKnifeReady.y}).off<BoxCollider>();
  CenterLayerCol& blade = knife.spawn("blade").trigger({0.4f, 2.2f}).add<CenterLayerCol>();
  parts.Knife = knife;

  for (int number = 0; number < std::ssize(kPlaces); ++number) {
    add_biscuit(scene, number, plate, parts, blade);
  }
  // These are copies of the list, so they are taken after the loop has filled it.
  plate.AllOreos = scene.OreoBowl = scene.OreaIn;
  parts.CenterLayers = blade.Middlelayer;

  add_hints(scene, plate.object());
  next_button("next", scene.object(), "Next");
}

}  // namespace gloop
