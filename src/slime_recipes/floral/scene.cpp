// The floral slime, in a garden: the flower, the grinder and the pan follow one another.

#include "kit/kit.h"
#include "shared/drag.h"
#include "slime_recipes/floral/floral_slime_script.h"
#include "slime_recipes/floral/flower.h"
#include "slime_recipes/floral/grinder.h"
#include "slime_recipes/floral/orders.h"

namespace gloop {
namespace {

using namespace floral_order;

constexpr Folder art{"slime_recipes/floral"};

constexpr Vec2 kFlowerPlace{-0.4f, -0.85f};
constexpr float kPieceWidth = 0.5f;
constexpr Vec2 kKnifePlace{3.3f, -2};
constexpr Vec2 kFirstRest{-3.85f, kFlowerPlace.y};
// Six pieces lie from x -3.85 to -3.85 + 5 * 0.98 = 1.05.
constexpr float kRestSpacing = 0.98f;
constexpr Color kPowderPink = rgb(0xff6fa8);

// One picture for each of the three taps on a piece: FloralDown reads Parts with at(), which
// throws past the end. The stream out of the bowl uses the same pictures.
std::vector<Sprite> petal_bits() { return {art("petal"), art("blossom"), art("long_petal")}; }

// A rectangle around its pivot, or around `centre`.
Prop add_mask(const Prop& prop, Vec2 size, int order, Vec2 centre = {}) {
  // The size goes on a child, so the prop itself keeps its scale and scripts can move it by its
  // pivot.
  prop.spawn("shape").at(centre).scaled(size.x, size.y).with<SpriteMask>(art("mask"), order, order);
  return prop;
}

// Its contents are drawn at the order `contents`.
Prop small_bowl(std::string name, std::string_view palette, int contents) {
  // Contents at 23 put the back at 21 and the front at 24; contents at 18 give 16 and 19. The two
  // bowls of this scene thus never interleave.
  return spawn(std::move(name))
      .picture(art("bowl_back", palette), contents - 2)
      .with<SpriteRenderer>(art("bowl_front", palette), contents + 1)
      .touch_box();
}

void add_flower() {
  KnifeCollide& flower = spawn("Flower").at(kFlowerPlace).trigger({3, 3}).add<KnifeCollide>();
  flower.Orders.assign(kFlowerPieces, order::kItem);
  for (int n = 0; n < kFlowerPieces; ++n) {
    // Centres the row on the flower: piece 0 is at -0.4 - 2.5 * 0.5 = -1.65, and piece 5 at 0.85.
    const float x = kFlowerPlace.x + kPieceWidth * (n - (kFlowerPieces - 1) / 2.0f);
    const std::string name = std::to_string(n);
    guide(spawn(name).at({x, kFlowerPlace.y}).picture(art("piece" + name)), Gesture::tap());
    flower.PSTS1.push_back(kFirstRest + Vec2{kRestSpacing * n, 0});
    // A cut lies on the left edge of its piece, and piece 0 needs none. That gives five places,
    // the first at x -1.4, just as many as cut() reads.
    if (n > 0) flower.PSTS.push_back({x - kPieceWidth / 2, 0.55f});
  }
  // The box stays off until cut() has laid out the whole row, so that a tap can't pluck a piece in
  // the middle of the cutting.
  Prop(find("0")).with<FloralDown>().touch_box().off<BoxCollider>();

  tool<Drag>("Knife", art("knife"), kKnifePlace).tagged("Hit");
  hint_hand("hand", kKnifePlace + Vec2{0, 1.3f}, Gesture::drag_to(kFlowerPlace));
  hint_hand("hand1", kFirstRest).hidden();
  spawn("CuttingS").sound(sfx("chop"));
  spawn("ClickNew").sound(sfx("pop"));
}

void add_petal_bowl(FloralSlimeScript& scene) {
  for (const Sprite& bit : petal_bits()) {
    const Clip tumble = Clip(1).track(Channel::PoseAngle, {{0, 0}, {1, 400}}, Ease::OutQuad);
    scene.Parts.push_back(spawn("Bit").picture(bit).clip(tumble).as_template());
  }
  const Prop bowl = small_bowl("bowl2", "teal", kBits).at(kOffStage).tagged("Hit");
  bowl.with<Drag>().off<BoxCollider>();
  // The mask has to be child 0 and the stream child 1: MachineCol plays child(1), and FloralDown
  // counts the petal bits from child 2.
  add_mask(bowl.spawn("Mask1").at({0, 0.17f}), {2.4f, 2.4f}, kBits);
  add_stream(bowl.spawn("stream").at({1.1f, 0.2f}),
             {.flow = Flow::Bits,
              .lands_at = 0.45f,
              .time = 2.4f,
              .direction = -10,
              .speed = 1.3f,
              .bits = petal_bits()},
             kHopperPetals + 1)
      .particles()
      .style.size = {0.5f, 0.7f};
  // Bits are masked while they still fly, so a second mask lies over the whole table.
  add_mask(spawn("Flight mask").at({0, -1.1f}), {9.6f, 4.2f}, kBits);

  // It fades in when the bowl and the grinder have got to their places.
  hint_hand("hand2", {-2.56f, 0}, Gesture::drag_to({1.75f, 0.6f}))
      .hidden()
      .clip(Clip(2.8f).track(Channel::Alpha, {{0, 0}, {2.5f, 0}, {2.8f, 1}}))
      .off<ClipPlayer>();
}

void add_grinder() {
  constexpr Vec2 kAxle{0, -0.95f};
  const Prop machine = vessel("Machine", art("grinder_back"), art("grinder_front"));
  // Waits out of view at x 10; bring_grinder() moves it to 1.75 at this same height.
  machine.at({10, -0.52f}).trigger({2.2f, 3.8f}).with<MachineCol>();
  // Spawned before the other parts, because MachineCol raises the heap as child(0).
  machine.spawn("Petals")
      .at({0, 0.4f})
      .picture(art("hopper_petals", "floral"), kHopperPetals)
      .masked(Masking::InsideMasks);
  // The rectangle hangs from its pivot, with the centre 1.5 below and a height of 3. At 2.8 it
  // shows the petals between local y -0.2 and 2.8; DragRotation lowers it to 0.31, which cuts the
  // heap off from the top.
  add_mask(machine.spawn("Mask").at({0, 2.8f}), {2.4f, 3}, kHopperPetals, {0, -1.5f});

  machine.spawn("handleR").at(kAxle).picture(art("crank"), order::kItem).with<DragRotation>();
  // Lies over the crank with a larger box. The box is off until MachineCol has emptied the bowl,
  // so grinding can't begin without petals.
  const Prop grip = machine.spawn("Hathi").at(kAxle).picture({}).box({3, 3});
  guide(grip.with<Drag>().off<BoxCollider>(), Gesture::stir({1.75f, -1.47f}, 1));
  machine.spawn("Arrow")
      .at(kAxle)
      .picture(art("arrow"), order::kItem - 1)
      .hidden()
      .with<TweenAnimation>([](Object arrow) {
        return arrow.turn_by(360, 2.5f).ease(Ease::Linear).loops(kForever).id("1");
      });

  const Prop powder = machine.spawn("Powder").at({-2.05f, -0.12f});
  add_stream(powder,
             {.flow = Flow::Powder, .color = kPowderPink, .lands_at = -1.75f, .direction = 255},
             kPowder - 1);
  // The player decides how long the grinding takes, so the stream has no end of its own;
  // finish_grinding() stops it.
  powder.particles().style.loop = true;
  powder.audio().clip = sfx("crunch");
  spawn("MachineSound").looping_sound(sfx("machine"));
}

void add_pan() {
  const Prop pan = vessel("SlimePan", art("pan_back"), art("pan_front", "floral"));
  pan.at({-11, 0}).trigger({3, 2.2f}).with<SlimeCollide>();
  add_layer(pan, "Plain slime", kProps("swirl", "white"), {0, -0.08f}).scaled(1.17f, 0.86f);

  // The powder spreads over the slime, and the stir works the finished slime up through it.
  const Prop bloom = spawn("Bloom").picture(art("mix", "floral"), order::kMix + 1).faded(0);
  // The finished slime is opaque after four fifths of the stir, while its two full turns go on to
  // the end.
  const Clip stir = stir_clip("StopFloral")
                        .on(bloom)
                        .track(Channel::Alpha, {{0, 0}, {kStirTime * 0.8f, 1}})
                        .track(Channel::PoseAngle, {{0, 0}, {kStirTime, 720}}, Ease::Linear);
  const Prop mix = add_mix(pan, "Fani", art("scatter", "floral"), stir, {0, -0.08f}).scaled(0);
  // The oval shape is put on the parent, because the mix's own scale starts at 0.
  mix.parent().set_scale({1.18f, 0.87f});
  bloom.under(mix);
  progress_bar_of(mix, {0, 2.6f});
  spawn("MixingSound").looping_sound(sfx("stir"));
  guide(tool<Drag>("mixer-spoon", art("spoon")), Gesture::stir({-1.4f, 0}));

  const Prop bowl = small_bowl("Bowl1", "purple", kPowder).at({-6.5f, -1.82f});
  bowl.spawn("Floral-powder").picture(art("powder"), kPowder).masked(Masking::OutsideMasks);
  // The powder is drawn only outside this mask, which at first covers local y -0.75 to 0.75 and
  // hides it. Grinding lifts the mask to about 1.45, so it then covers 0.7 to 2.2 and the powder
  // has come out from the bottom up.
  add_mask(bowl.spawn("Mask2"), {2.1f, 1.5f}, kPowder);
  // Drawn at 20, in front of the bowl's front at 19, so the powder falls over the rim.
  add_stream(bowl.spawn("BP").at({-1, 0.1f}),
             {.flow = Flow::Powder,
              .color = kPowderPink,
              .lands_at = -0.2f,
              .time = 2.2f,
              .direction = 200},
             kPowder + 2);
  // The pan waits at x -11, and the condition keeps the guide from pointing out of view.
  guide_to(bowl, pan, [pan] { return kView.contains(pan.position()); });
}

}  // namespace

void build_floral() {
  set_stage(art("garden"));
  // Made first, as the petal bowl fills its Parts and the buttons need its object.
  FloralSlimeScript& scene = add_controller<FloralSlimeScript>();
  scene.Bgss = art("arbour");
  add_flower();
  add_petal_bowl(scene);
  add_grinder();
  add_pan();
  // The first string names the button, and finish_grinding() slides it in by that name; the last
  // one names the handler to call.
  on_press(next_button("Next", scene.object(), "next"));
  on_press(next_button("next1", scene.object(), "Next1"));
}

}  // namespace gloop
