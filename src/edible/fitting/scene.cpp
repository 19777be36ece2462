/*
 * Sets the table for the biscuit step: bottoms waiting at the left, two trays of pieces at the
 * right, a pointing hand, and a platter shrunk to nothing until the end. The controller comes
 * first, because the bottoms read their cream picture from it and append themselves to its lists.
 * The bottoms come before the pieces, because each of the hand's moves looks up its target biscuit
 * by name.
 */
#include "edible/candy_colors.h"
#include "edible/edible_props.h"
#include "edible/fitting/biscuit_fitting.h"
#include "shared/mixing_stop.h"

namespace gloop {
namespace {

constexpr Folder art{"edible/fitting"};

// On its tray, a piece lies at the height of its biscuit.
constexpr Vec2 kPlaces[BiscutFitting::kBiscuits] = {
    {-1.3f, 1.75f}, {-2.45f, -0.05f}, {-1.3f, -1.85f}};

// Once for each time that it is switched on: "here!"
Clip beckoning(const Object& ring) {
  // The ring has faded out by 1.3 s and the turn is back at 0 by 1.1 s, both ahead of the event at
  // 1.4 s, so a stop at that event leaves nothing tilted or half visible.
  constexpr float kLength = 1.4f;
  return Clip(kLength)
      .looping()
      .track(Channel::Angle, {{0, 0}, {0.2f, 9}, {0.5f, -9}, {0.8f, 6}, {1.1f, 0}})
      .event(kLength, "StopSlime")
      .on(ring)
      .track(Channel::Alpha, {{0, 0}, {0.15f, 1}, {1, 1}, {kLength - 0.1f, 0}});
}

void add_bottom(BiscutFitting& scene, std::string_view name, Vec2 place) {
  spawn("Lace").at(place).picture(art("lace"), order::kTable).tagged("Lace");
  const Prop bottom = spawn(std::string(name)).at({-8, place.y}).picture(kFood("wafer"), 1);
  // Cream first and top second: a fit's layer is used as the child's index, with kCream as 0 and
  // kTop as 1.
  const Prop cream = bottom.spawn("cream").at({0, 0.09f}).picture(scene.InsideCream.front(), 2);
  bottom.spawn("top").at({0, 0.3f}).picture(kFood("wafer"), 3).hidden();
  const Prop ring = bottom.spawn("ring").scaled(1.25f).picture(kFood("ring")).faded(0);
  // The clip player stays off until a fitting piece switches it on.
  bottom.clip(beckoning(ring)).off<ClipPlayer>().with<MixingStop>();
  scene.Oreo.push_back(bottom.trigger({1, 1}).with<OreoBisCol>());
  scene.Pst.push_back(place);
  scene.InsideBiscuit.push_back(cream.hidden());
}

// The last tray leaves, and the finished biscuits hop onto a platter in the middle.
Sequence serve(Object platter) {
  constexpr Vec2 kServed[BiscutFitting::kBiscuits] = {{0, 1}, {-1.05f, -0.9f}, {1.05f, -0.9f}};
  co_await seconds(0.7f);
  platter.scale_to({1, 1}, 0.5f).ease(Ease::OutBack);
  for (const Object& lace : find_all_tagged("Lace")) lace.scale_to({}, 0.5f);
  for (int row = 0; row < BiscutFitting::kBiscuits; ++row) {
    // The first three fits are those of the creams, which name each biscuit once.
    const Object biscuit = find(kFits[row].biscuit);
    hop_to(biscuit, kServed[row], 0.6f);
    biscuit.scale_to({1.18f, 1.18f}, 0.5f);
    co_await seconds(0.25f);
    platter.audio().play_once(sfx("plop"));
  }
}

}  // namespace

void build_biscuit_fitting() {
  set_stage(art("party_table"));
  BiscutFitting& scene = add_controller<BiscutFitting>();
  scene.InsideCream = kFood.variants("cream", kCandyLooks);
  for (int row = 0; row < BiscutFitting::kBiscuits; ++row) {
    add_bottom(scene, kFits[row].biscuit, kPlaces[row]);
  }

  const Prop creams = spawn("tray").at({8, 0}).picture(art("tray", "white"), order::kTable);
  const Prop tops = spawn("tray1").at({8, 0}).picture(art("tray", "yellow"), order::kTable);
  std::vector<LeadingHand::Move> moves;
  for (const Fit& fit : kFits) {
    // One move is stored for each piece, so the size is the index of the present fit: for "Bis1"
    // it is 4, and 4 % 3 = 1 puts the piece at height -0.05, level with "Oreo2".
    const Vec2 at{0, kPlaces[moves.size() % BiscutFitting::kBiscuits].y};
    const Prop piece = fit.layer == Fit::kCream
                           ? tool<DragEadible>("Cream", scene.InsideCream.front(), at).under(creams)
                           : tool<DragEadible>("Top", kFood("wafer"), at).under(tops);
    // Caught while its tray slides in, it would go back to where it was caught, even out of view.
    piece.add<TouchableAtRest>(piece.parent());
    moves.push_back({piece.tagged(std::string(fit.tag)), find(fit.biscuit)});
  }
  hint_hand("hand", {}).with<LeadingHand>(moves).hidden();

  const Prop platter = spawn("Platter").picture(art("platter"), order::kTable + 1).scaled(0);
  platter.add<AudioSource>();
  // The platter is captured by value, since the press comes long after this function's locals are
  // gone.
  next_button("next", scene.object(), "Next").with<Finale>([=] { return serve(platter); });
}

}  // namespace gloop
