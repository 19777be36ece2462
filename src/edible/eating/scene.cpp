/*
 * Builds the scene in which the slime is decorated and then eaten. build_eating loads the pictures
 * into the controller, add_slime makes the slime and the templates that EatScript5 copies at a
 * tap, and add_menus puts the menus beside it. Buttons reach the controller by the names of its
 * handlers, and hint hands ask small functions whether a step is still to be done. Later calls
 * read what earlier ones have stored, so their order matters.
 */
#include "edible/candy_colors.h"
#include "edible/eating/decoration.h"
#include "edible/eating/eat_script5.h"
#include "edible/eating/toppings_panel.h"
#include "edible/edible_props.h"
#include "shared/mixing_stop.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

constexpr Folder art{"edible/eating"};

constexpr Vec2 kSlimePlace{-1.35f, -0.35f};
constexpr Vec2 kMenuPlace{3.27f, 1.2f};
constexpr float kButtonY = -1.65f;
constexpr int kBiteOrder = order::kPanel - 10;  // over every topping

constexpr std::array kCandies{"sweet",  "lollipop", "chocolate", "doughnut",
                              "cookie", "cupcake",  "pudding",   "ice_cream"};
constexpr std::array kFruits{"strawberry", "cherries", "banana", "kiwi",
                             "grapes",     "melon",    "orange", "blueberries"};
constexpr std::array kFaces{"happy", "laughing", "winking", "loving", "yummy", "cool"};
constexpr std::array kSprinkles{"rods",    "pearls", "stars", "hearts",
                                "flowers", "moons",  "hoops", "gems"};

template <class Names>
std::vector<Sprite> pictures(const std::string& folder, const Names& names) {
  std::vector<Sprite> list;
  for (const char* name : names) list.push_back(art(folder + "/" + name));
  return list;
}

// A bite shows the table again over the slime and all that is on it, which costs far less than
// masking hundreds of toppings. It goes through a little lower than it begins, so that the slime
// shows its thickness.
Prop bite_template(int colour) {
  const std::string_view look = kCandyLooks.at(colour);
  spawn("Bitten top").picture(art("bitten_top", look), kBiteOrder).masked(Masking::InsideMasks);
  spawn("Bitten through")
      .picture(art("bitten_through"), kBiteOrder + 1)
      .masked(Masking::InsideMasks);

  const Sprite teeth = art("bite");
  const Color slime = kCandyTints.at(colour);
  const Prop bite = spawn("DPM").picture(art("crumbs", look), kBiteOrder + 2);
  // Each mask works on a single sorting order: this one uncovers the top picture, and "through",
  // 0.13 lower, the one at kBiteOrder + 1.
  bite.with<Decoration>(Decoration::Kind::Bite).with<SpriteMask>(teeth, kBiteOrder, kBiteOrder);
  // EatScript5::bite() plays the particles of child 0, so the crumbs must be spawned before
  // "through".
  bite.spawn("crumbs").emits(crumbs({slime, slime, rgb(0x9a5a32), kWhite}), order::kEffects);
  bite.spawn("through").at({0, -0.13f}).with<SpriteMask>(teeth, kBiteOrder + 1, kBiteOrder + 1);
  return bite.as_template();
}

EatScript5& add_slime(ToppingNuetella& scene) {
  const int colour = game().Eadblecolor;
  // The collider starts off: the slime takes no taps until a topping or a sprinkle set has been
  // chosen or "next" is pressed.
  const Prop slime = spawn("slime-1").at(kSlimePlace).box({5, 3.9f}).off<BoxCollider>();
  slime.picture(art("slime", kCandyLooks.at(colour)));
  slime.clip(Clip(0.4f)
                 .looping()
                 .swing(Channel::PoseScaleX, 1, 1.025f)
                 .swing(Channel::PoseScaleY, 1, 0.98f)
                 .event(0.4f, "StopSlime"));
  // Both fields name the same object: one is used for its collider, the other for its children.
  // The clip player stays off until a tap puts something on the slime.
  scene.MainSlime = scene.MainSLime = slime.off<ClipPlayer>().with<MixingStop>();
  scene.Smiley = slime.spawn("Smiley")
                     .picture(scene.EmojiSp.front(), 2)
                     .scaled(0)
                     .with<Decoration>(Decoration::Kind::Face);

  scene.AllBisuitSp = kFood.variants("biscuit", kCandyLooks);
  for (const Vec2 at : {Vec2{-1.55f, 1.15f}, Vec2{1.7f, 0.95f}, Vec2{1.5f, -1.15f}}) {
    const Prop biscuit = slime.spawn("Biscuit").at(at).scaled(0.72f).turned(at.x * -9);
    scene.AllBiscuits.push_back(biscuit.picture(scene.AllBisuitSp.front(), 1));
  }

  // Sprinkles fall up to 2.2 units further once they have met its upper edge.
  spawn("Landing").at(kSlimePlace).trigger({5.4f, 0.5f}, {0, 0.9f}).with<SprinkleCol>();
  spawn("ToppingParent");

  EatScript5& taps = slime.add<EatScript5>();
  taps.squeez = spawn("squeez").sound(sfx("squish_1"));
  taps.MainPrefab = spawn("Topping")
                        .picture(scene.CandiesSp.front())
                        .with<Decoration>(Decoration::Kind::Topping)
                        .as_template();
  // One template for each picture of the first set. SprinklesMethod later gives template i the
  // picture i of the chosen set, so no set may have fewer pictures than the first.
  for (const Sprite& picture : scene.Sp.front()) {
    const Prop sprinkle = spawn("Sprinkle").picture(picture).box({0.05f, 0.05f}).with<Body>();
    taps.SpPrefab.push_back(sprinkle.with<Decoration>(Decoration::Kind::Sprinkle).as_template());
  }
  taps.DPM = bite_template(colour);
  return taps;
}

struct Category {
  std::string name;
  Sprite icon;
  std::vector<Sprite> pictures;
  std::string message;
  std::function<bool()> tried;  // once it holds, the hint hand shows the way back to the menu
};

void add_category(ToppingNuetella& scene, const Category& category) {
  // The count of panels so far, so the tile sends PanelEnable the index at which its own panel is
  // stored below.
  const int number = static_cast<int>(scene.AllPanels.size());
  const auto untried = [tried = category.tried] { return !tried(); };

  // The tiles fill two rows of two: number 0 lies at (-0.61, 0.62), 1 at (0.61, 0.62) and 3 at
  // (0.61, -0.62). A fifth would land on number 2.
  const Vec2 at{number % 2 == 0 ? -0.61f : 0.61f, number < 2 ? 0.62f : -0.62f};
  const Prop tile = Prop(scene.MainPanel).spawn(category.name).at(at);
  tile.picture(kKit("tile"), order::kPanel + 1);
  tile.spawn("icon").picture(category.icon, order::kPanel + 2);
  guide(make_button(tile, scene.object(), "PanelEnable", number), Gesture::tap(), untried);

  const Prop panel = spawn(category.name + " panel").at(kMenuPlace);
  const Choices choices{category.pictures, scene.object(), category.message, 0, 2};
  const Prop list = choice_list(panel, "P", {2.6f, 3.3f}, choices);
  guide(list.child("Content/Choice4"), Gesture::tap(), untried);

  // The y is relative to the panel: -1.65 - 1.2 = -2.85, which puts the button at -1.65 in the
  // scene.
  const Prop back = panel.spawn("Icon").at({-0.75f, kButtonY - kMenuPlace.y});
  back.picture(art("menu_button"), order::kButton);
  guide(make_button(back, scene.object(), "ClickIcon"), Gesture::tap(), category.tried);
  scene.AllPanels.push_back(panel.inactive());
}

void add_menus(ToppingNuetella& scene, const EatScript5& taps) {
  const Object slime = taps.object();
  // B is 3 here and goes up by one with each tap, so this holds from the third tap on, when B is
  // 6. Candies, fruits and sprinkles share the count.
  const auto decorated = [slime, enough = taps.B + 3] {
    return slime.get<EatScript5>().B >= enough;
  };
  // While decorating, the hand points at the slime until three taps are done. While eating, it
  // does so when there are no bites, and thus returns after EatAgain has cleared them.
  guide(slime, Gesture::tap(), [=] {
    return slime.get<EatScript5>().checkEat ? find("ToppingParent").child_count() == 0
                                            : !decorated();
  });

  std::vector<Sprite> sprinkles;
  // The index is the number of the set: set 0 shows its picture 0, set 1 its picture 1, and so on,
  // starting again from 0 where a set runs out.
  for (const auto& set : scene.Sp) sprinkles.push_back(set.at(sprinkles.size() % set.size()));
  const std::vector<Sprite> faces = pictures("face_icons", kFaces);
  const auto has_face = [face = scene.Smiley] { return face.scale().x > 0; };

  // add_category spawns its tiles in MainPanel, so the panel has to come first.
  scene.MainPanel = add_panel(spawn("Menu").at(kMenuPlace), {2.6f, 2.65f}, order::kPanel);
  add_category(scene,
               {"Candies", scene.CandiesSp.at(1), scene.CandiesSp, "CandyMethod", decorated});
  add_category(scene,
               {"Fruits", scene.FruitsSp.front(), scene.FruitsSp, "FruitsMethod", decorated});
  add_category(scene, {"Faces", faces.front(), faces, "EmojiMethod", has_face});
  add_category(scene, {"Sprinkles", art("shaker"), sprinkles, "SprinklesMethod", decorated});
}

}  // namespace

void build_eating() {
  set_stage(art("tea_party"));
  ToppingNuetella& scene = add_controller<ToppingNuetella>();
  scene.CandiesSp = pictures("toppings", kCandies);
  scene.FruitsSp = pictures("toppings", kFruits);
  scene.EmojiSp = pictures("faces", kFaces);
  for (std::size_t set = 0; set < scene.Sp.size(); ++set) {
    scene.Sp[set] = art.variants(std::string("sprinkles/") + kSprinkles.at(set), kCandyLooks);
  }
  // The argument is evaluated first, so the slime, its face and the templates exist before the
  // menus refer to them.
  add_menus(scene, add_slime(scene));

  spawn("Round").at(kSlimePlace).picture(kFood("ring"), order::kPanel).clip(pulse()).hidden();
  spawn("EatText")
      .at({3.2f, 1.8f})
      .picture(art("take_a_bite"), order::kPanel)
      .clip(bob())
      .scaled(0);
  spawn("EatingSound").sound(sfx("bite"));
  spawn("Rub").sound(sfx("shake_salt"));

  const Prop again = spawn("EatAgain").at({3.3f, 0.6f}).picture(kKit("replay"), order::kButton);
  make_button(again.clip(pulse()), scene.object(), "EatAgain").off<TouchButton>().scaled(0);
  again.get<TouchButton>().targetScale = 1;  // it may be pressed while it grows
  scene.EatAgainBtn = again;

  // Both buttons wait at one place and slide to the same spot. Next() destroys the first after 0.5
  // seconds and lets the second set off after 4, so they don't meet.
  const Vec3 waits = next_waits_at(kButtonY);
  next_button("next", scene.object(), "Next").at(waits);
  end_home(next_button("Next1", scene.object(), "Next11")
               .at(waits)
               .picture(kKit("home_large"), order::kButton));
}

}  // namespace gloop
