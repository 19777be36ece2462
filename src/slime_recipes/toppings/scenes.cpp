// The Halloween and the mermaid slime get their toppings. The Halloween slime then gets sugar eyes.

#include "kit/kit.h"
#include "shared/dot_stamp.h"
#include "shared/steps.h"
#include "shell/zembra.h"
#include "slime_recipes/toppings/topping_hallowen.h"
#include "slime_recipes/toppings/topping_stamps.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_recipes/toppings"};
constexpr Folder first_stir{"slime_mixing/first_stir"};

constexpr float kBowlSize = 1.05f;
constexpr Vec2 kSlimeCentre{-1.81f, -0.05f};
// The friend stands up and to the left, over the place where "next" comes between the bowl and the
// shelf, clear of what lies on the table.
constexpr Vec2 kFriend{1.9f, 1.3f};
constexpr float kFriendSize = 0.8f;
constexpr float kNextHeight = -0.35f;

// The shelf shows three whole toppings at a time, narrow enough to keep clear of both the right
// edge and the place where "next" comes.
constexpr Vec2 kShelf{1.3f, shelf_length(3)};
constexpr Vec2 kPanel{3.9f, 0};

// Taps on the slime twice after the first pick, and is then gone again.
void add_sign() {
  hint_hand("Sign", kSlimeCentre)
      .faded(0)
      .clip(Clip(2.2f).track(Channel::Alpha, {{0, 0}, {0.2f, 1}, {2, 1}, {2.2f, 0}}))
      .off<ClipPlayer>();
}

Toppinghallowen& build_toppings(const std::string& look, const std::string& bowl_name,
                                std::initializer_list<const char*> toppings) {
  Toppinghallowen& scene = add_controller<Toppinghallowen>();
  spawn("friend")
      .at(kFriend)
      .scaled(kFriendSize)
      .picture(first_stir(look + "_friend"), order::kTable)
      .clip(bob());

  const Prop bowl =
      vessel("bowl", first_stir("bowl_back", bowl_name), first_stir(bowl_name + "_front"));
  bowl.at({-8, 0}).scaled(kBowlSize);
  const Prop slime = bowl.spawn("mix-6").picture(art("slime", look), order::kMix);
  slime.box({2.9f, 1.5f}).off<BoxCollider>().with<Wobble>().get<Wobble>().strength = 0.3f;
  slime.add<EatScript1>().squeez = spawn("squeez").sound(sfx("squish_1"));

  Choices choices{.target = scene.object(), .message = "Topping"};
  for (const char* name : toppings) {
    choices.pictures.push_back(art(look + '/' + name));
    scene.Chrac.push_back(spawn(name).picture(choices.pictures.back()).as_template());
  }
  const Prop panel = spawn("Panel").at(kPanel).inactive();
  const Prop shelf = choice_list(panel, "P", kShelf, choices);
  scene.pANEL = panel;

  add_sign();
  // Picks and stamps take turns until "next" has come.
  guide(slime, Gesture::tap(), [&scene, slime] { return slime.child_count() < scene.picks(); });
  for (const Object& choice : shelf.child("Content").children()) {
    guide(choice, Gesture::tap(), [&scene] { return scene.picks() < 3; });
  }
  return scene;
}

// The stage after the toppings: ten taps with the eye stamp bring "next1".
void add_eye_stamping(Toppinghallowen& scene) {
  const Prop slime = find("mix-6");
  const Prop stamp =
      spawn("hand").at({-1.81f, 5}).scaled(0.85f).picture(art("eye_stamp"), order::kPanel);
  const Prop dots = spawn("Dots").with<EatRect>();
  spawn("Cap").sound(sfx("pop"));
  scene.HalooDot = {spawn("eye").picture(art("eye")).as_template()};
  next_button("next1", scene.object(), "Next");

  const auto begin = [=, panel = scene.pANEL] {
    find("next").destroy();
    panel.deactivate();
    zembra::particles_2();
    praise();
    stamp.move_y(1.5f, 0.6f).ease(Ease::OutBack);
    slime.remove<EatScript1>();
    slime.with<EatScript>(dots).with<PokingHand>(stamp, "handhalo");
    guide(slime, Gesture::tap(), [dots] { return dots.child_count() < 10; });
  };
  next_button("next", cue(begin), "Go").at(next_waits_at(kNextHeight));
}

}  // namespace

void build_halloween_toppings() {
  set_stage(Sprite("slime_mixing/first_stir/halloween_table"));
  add_eye_stamping(
      build_toppings("halloween", "cauldron",
                     {"spider", "moon", "owl", "sweet", "lolly", "bat", "ghost", "pumpkin"}));
}

void build_mermaid_toppings() {
  set_stage(kBackdrops("sea"));
  const Toppinghallowen& scene = build_toppings(
      "mermaid", "shell", {"gem", "turtle", "crab", "octopus", "dolphin", "star", "fish", "shell"});
  next_button("next", scene.object(), "NextMermaid").at(next_waits_at(kNextHeight));
}

}  // namespace gloop
