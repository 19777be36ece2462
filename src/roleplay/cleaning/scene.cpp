// An untidy sitting room: litter on the floor, dust on the rug, cobwebs, and mud on the glass.

#include "kit/kit.h"
#include "roleplay/cleaning/cleaning.h"
#include "shared/drag_new.h"

namespace gloop {
namespace {

constexpr Folder art{"roleplay/cleaning"};
constexpr Vec2 kBin{3.55f, -1.5f};
constexpr Vec2 kOverBin{kBin.x, 0};

struct Placed {
  const char* name;
  Vec2 at;
};
// All on the floor above the strip along the bottom edge, where a wrist rests.
constexpr Placed kPieces[Coliision::kLitter] = {
    {"peel", {1.4f, -1}},        {"paper", {0.25f, -0.15f}}, {"tin", {1.75f, -2.05f}},
    {"core", {-1.05f, -0.1f}},   {"cup", {-2.65f, -0.55f}},  {"news", {0.45f, -2.1f}},
    {"leaves", {-3.9f, -0.95f}}, {"box", {-2.95f, -1.7f}},   {"bone", {-1.55f, -2.15f}},
    {"carton", {-4.1f, -2.05f}}};

void add_litter(const Object& bin) {
  const Prop litter = spawn("Litter").at(kOverBin - Coliision::kDropPoint);
  for (const auto& [name, at] : kPieces) {
    const Prop piece = litter.spawn(name).tagged("Dust").picture(art(name), order::kItem);
    piece.scaled(1.3f).set_position(at);
    piece.touch_box().with<Body>().with<Shadow>().with<DragNew>();
    piece.clip(Clip(random_float(1.2f, 1.8f)).looping().swing(Channel::PoseAngle, -7, 7));
    guide_to(piece, bin);
  }
}

// A tool lies nearer the camera than the bin reaches, so the bin never takes it. Let go, it returns
// to `rest_x` even if it was snatched on its way in.
Prop add_tool(const char* name, Sprite picture, float rest_x) {
  const Prop tool = spawn(name).at({8, -0.3f, -1.5f}).picture(picture, order::kItem).touch_box();
  tool.add<DragNew>().ActionUpEvent.subscribe([tool, rest_x] { tool.move_x(rest_x, 0.2f); });
  return tool.clip(bob());
}

// DragNew shrinks a spot's hand away when the spot is clean.
Prop add_spot(const char* name, const char* picture, Vec2 at, const char* hand, const Prop& tool) {
  const Prop hint = hint_hand(hand, at, Gesture::rub(at, 0.45f)).hidden();
  guide(tool, Gesture::rub(at), [hint] { return hint.scale().x != 0; });
  return spawn(name).at(at).picture(art(picture), order::kTable);
}

}  // namespace

void build_cleaning() {
  set_stage(art("room"));
  auto& cleaning = add_controller<Cleaning>();
  cleaning.b_bg = spawn("Title").picture(art("curtain"), order::kHint + 1);
  spawn("TextK").at({0, -2}).text("Let's tidy up!", {.size = 0.9f, .color = kWhite},
                                  order::kHint + 2);

  const Prop bin = spawn("Bin").at(kBin).picture(art("bin"), Coliision::kInsideOrder + 1);
  bin.trigger({1.8f, 2.6f}, {0, 0.3f}).with<Coliision>();
  bin.spawn("mouth").picture(art("bin_back"), Coliision::kInsideOrder - 1);
  bin.spawn("Hit").at({0, 1}).emits(sparkle_burst(), order::kEffects);
  hint_hand("hand", kBin + Vec2{0, 0.9f}).hidden();
  add_litter(bin);

  const Prop duster = add_tool("Cleaner", art("duster"), 3);
  add_spot("dust", "dust", {-0.8f, -1.6f}, "hand1", duster);
  add_spot("web1", "web", {-4.02f, 1.15f}, "hand2", duster).scaled(-1.05f, 1.05f);
  add_spot("web2", "web", {3.8f, 2.2f}, "hand3", duster).scaled(1.4f);
  const Prop towel = add_tool("towel", art("towel"), 3.76f);
  add_spot("wdust1", "smudge", {-1.9f, 1.55f}, "hand4", towel);
  add_spot("wdust2", "smudge", {1.1f, 1.62f}, "hand5", towel).scaled(-0.9f, 0.95f);

  spawn("TS").looping_sound(sfx("rub"));
  spawn("P").sound(sfx("magic"));
  ParticleStyle gleam = twinkles({9, 6});
  gleam.colors = {kWhite, rgb(0xffe066)};
  gleam.burst = 40;
  gleam.size = {1, 2.2f};
  spawn("PS").emits(gleam, order::kEffects);
  hidden_next_button("next", 3.9f, cleaning.object(), "Next");
}

}  // namespace gloop
