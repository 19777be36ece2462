// The dots play: a tray of slime on a picnic cloth, to be poked full of holes.

#include "kit/kit.h"
#include "kit/slime_play.h"
#include "play/dots/dots_play.h"
#include "shared/dot_stamp.h"
#include "shared/eat_script4.h"
#include "shared/end_button.h"
#include "shared/reach.h"

namespace gloop {
namespace {

constexpr Folder art{"play/dots"};

// Both trays lie here, one over the other, and DotsPlay::on_start decides which of them is active.
constexpr Vec2 kTray{0, -0.55f};
// The camera moves in, so buttons in the world are drawn this much smaller.
constexpr float kButtonScale = 1 / 1.2f;

// Back to front: dents lie over the slime and the melon's rind, but under the toys and the hand.
enum Order { kSlime = 0, kRind, kDent, kToy, kHand };

Prop add_slime(Sprite picture, const Object& stamp, const Object& hand) {
  const Prop slime = spawn("Color").at(kTray).picture(picture, kSlime).box({5.3f, 3.6f});
  // The mask has the slime's own outline and covers just the dent layer, so a dent near the edge
  // is cut off there.
  return slime.with<SpriteMask>(picture, kDent, kDent)
      .with<EatScript>(stamp)
      .with<PokingHand>(hand, "DONEhAND");
}

// A dent opens at once, and slowly closes to a dimple.
Prop dent_template() {
  return spawn("Dent")
      .picture(made_slime(art, "dent"), kDent)
      .masked(Masking::InsideMasks)
      .clip(Clip(9).track(Channel::PoseScale,
                          {{0, 0.5f}, {0.15f, 1.3f}, {0.4f, 1.1f}, {4, 1}, {9, 0.35f}}))
      .as_template();
}

void add_toys() {
  // The toys stand in a column at heights 0.7, -0.45 and -1.6.
  float y = 0.7f;
  for (const char* toy : {"ladybird", "strawberry", "frog"}) {
    const Prop prop = spawn(toy).at({-3.5f, y, -1}).picture(art(toy), kToy).touch_box();
    DragDots& drag = prop.sound(sfx("plop")).clip(bob()).add<DragDots>();
    // The place is captured once, before any drag. A toy dropped out of reach goes back there,
    // while one dropped within reach stays where it was let go.
    drag.ActionUpEvent.subscribe([prop, place = prop.position()] {
      prop.audio().play();
      if (out_of_reach(prop)) prop.set_position(place);
    });
    y -= 1.15f;
  }
}

}  // namespace

void build_dots() {
  set_scenery(art("picnic"));
  DotsPlay& play = add_controller<DotsPlay>();
  const Prop controller = play.object();
  controller.with<EatRect>().with<EatScript4>();
  // DotsPlay's Btn receives kEndHome from this button, and DONEhAND later plays the TweenAnimation
  // of the object named "home".
  home_button(controller, "Btn", kEndHome).with<TweenAnimation>(beckon);
  hidden_next_button("next", 3.48f, controller, "Next").scaled(0.72f);

  play.Cam = camera().object();
  play.b_bg = spawn("Veil").picture(art("veil"), order::kPanel).scaled(10);
  play.Hand = spawn("Hand").at({0, 1.5f}).scaled(0.7f).picture(art("finger"), kHand);
  play.dots = for_every_colour<Object>(dent_template());
  play.Colors = for_every_colour(made_slime(art, "slime"));

  const Prop plain = add_slime(made_slime(art, "slime"), controller, play.Hand);
  const Prop melon = add_slime(art("slime", "watermelon"), controller, play.Hand).inactive();
  melon.spawn("Rind").picture(art("melon"), kRind);
  // The order matters: on_start switches off entry 0 and switches on entry 1 for the watermelon.
  play.WaterMelonpoke = {plain, melon};
  for (const Prop& slime : {plain, melon}) {
    // The condition for the hint holds until the next button's sprite is enabled.
    guide(slime, Gesture::tap(), [] { return !find("next").sprite().enabled(); });
  }

  // DONEhAND finds this by name and makes it the parent of the dents.
  spawn("ContainerA");
  spawn("pok1").sound(sfx("poke"));
  spawn("squeez").sound(sfx("squish_1"));

  const Prop poker = spawn("Poker").at({3.48f, 0.9f, -2}).scaled(kButtonScale);
  // One press does two jobs: DotObj sends the hand to poke, and the button's own cue plays the
  // sound.
  make_button(poker.picture(art("poke_button"), order::kButton).with<DotObj>(),
              cue([] { find("pok1").audio().play(); }), "Go");
  add_toys();
}

}  // namespace gloop
