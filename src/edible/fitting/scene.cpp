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
  constexpr float kLength = 1.4f;
  return Clip(kLength)
      .looping()
      .track(Channel::Angle, {{0, 0}, {0.2f, 9}, {0.5f, -9}, {0.8f, 6}, {1.1f, 0}})
      .event(kLength, "StopSlime")
      .on(ring)
      .track(Channel::Alpha, {{0, 0}, {0.15f, 1}, {1, 1}, {kLength - 0.1f, 0}});
}

void add_bottom(BiscutFitting& scene, std::string_view name, Vec2 place) {
  const Prop bottom = spawn(std::string(name)).at({-8, place.y}).picture(kFood("wafer"), 1);
  const Prop cream = bottom.spawn("cream").at({0, 0.09f}).picture(scene.InsideCream.front(), 2);
  bottom.spawn("top").at({0, 0.3f}).picture(kFood("wafer"), 3).hidden();
  const Prop ring = bottom.spawn("ring").scaled(1.25f).picture(kFood("ring")).faded(0);
  bottom.clip(beckoning(ring)).off<ClipPlayer>().with<MixingStop>();
  scene.Oreo.push_back(bottom.trigger({1, 1}).with<OreoBisCol>());
  scene.Pst.push_back(place);
  scene.InsideBiscuit.push_back(cream.hidden());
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
    const Vec2 at{0, kPlaces[moves.size() % BiscutFitting::kBiscuits].y};
    const Prop piece = fit.layer == Fit::kCream
                           ? tool<DragEadible>("Cream", scene.InsideCream.front(), at).under(creams)
                           : tool<DragEadible>("Top", kFood("wafer"), at).under(tops);
    moves.push_back({piece.tagged(std::string(fit.tag)), find(fit.biscuit)});
  }
  hint_hand("hand", {}).with<LeadingHand>(moves).hidden();
  next_button("next", scene.object(), "Next");
}

}  // namespace gloop
