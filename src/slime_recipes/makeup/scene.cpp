// One piece of make-up, in a colour of the child's choice, is stirred into white slime.

#include "shared/drag.h"
#include "shared/drag_new1.h"
#include "slime_recipes/makeup/bowl_makeup.h"
#include "slime_recipes/makeup/makeup_slime.h"
#include "slime_recipes/vanity/vanity.h"

namespace gloop {
namespace {

// The middle of the box that the spoon cannot leave.
constexpr Vec2 kDishPlace{-1.33f, -0.6f};

// The colours are the flavours, because the play scenes show the slime by ColorVal.
std::vector<Sprite> in_every_colour(std::string_view picture) {
  return kVanity.variants(picture, kFlavourLooks);
}

// Its child 0 is `top`. It does not bob, since the two pictures would come apart.
Prop add_item(std::string name, std::string tag, Sprite picture, std::string top,
              Sprite top_picture, Vec2 top_place = {}) {
  const Prop item = spawn(std::move(name)).tagged(std::move(tag)).at(kOffStage);
  item.picture(picture, order::kItem).box({1.5f, 2.1f}, {0, 0.1f}).with<Shadow>().with<Drag>();
  item.spawn(std::move(top)).at(top_place).picture(top_picture, order::kItem + 1);
  return guide(item.inactive(), Gesture::drag_to(kDishPlace));
}

void add_choices(Makeupslime& scene) {
  struct Category {
    const char* kind;
    const char* colour_message;
  };
  const Prop buttons = spawn("Categories");
  int number = 1;
  float y = 1.6f;
  for (const auto& [kind, message] : {Category{"kit", "KitBtns"}, Category{"lipstick", "LipBtns"},
                                      Category{"polish", "NailBtns"}}) {
    guide(category_button(kind, y, scene.object(), "Btn", number++).under(buttons), Gesture::tap());
    y -= 1.55f;

    const Prop panel = spawn(std::string(kind) + " colours").at({3.8f, 0}).inactive();
    const Prop list = choice_list(panel, "PANEL", {1.4f, shelf_length(3)},
                                  {in_every_colour(kind), scene.object(), message});
    for (const Object& choice : list.child("Content").children()) guide(choice, Gesture::tap());
    scene.AllPanel.push_back(panel);
  }
  scene.BtnsObj = buttons;
}

void add_surfaces(Makeupslime& scene, const Prop& dish) {
  scene.Kitsurface = in_every_colour("dusting");
  scene.Nialsurface = in_every_colour("puddle");
  dish.spawn("KitSurface")
      .at({0.1f, 0.1f})
      .scaled(1.6f)
      .picture(scene.Kitsurface[0], order::kContents)
      .faded(0);
  dish.spawn("NailSurface")
      .at({0.1f, 0})
      .scaled(1.3f)
      .picture(scene.Nialsurface[0], order::kContents)
      .faded(0);

  const Prop piece = dish.spawn("LipSurface").at({0.8f, 0.6f}).turned(kUpended).scaled(1.2f);
  piece.picture(scene.LipssDown[0], order::kContents).sound(sfx("plop")).inactive();
  piece.spawn("piece").at({0.05f, 1.55f}).turned(-70).picture(scene.LipssDown[0], order::kContents);
  piece.audio().play_on_start = true;
  piece.with<TweenAnimation>([](Object self) { return bounce(self, 0.3f); }, true);
  scene.LipstickSurface = piece;
}

// What each colour has of its own: the kit's dust, the stream of polish and the stirred mix.
void add_colours(const Prop& dish, const Prop& kit) {
  const Vec3 neck = Placement::of(kOverBowl, {0, 0, kUpended}).point(kBottleNeck);
  int number = 0;
  for (const std::string_view colour : kFlavourLooks) {
    const std::string k = std::to_string(number++);
    kit.spawn("P" + k).at({0, -0.3f}).emits(powder_dust(colour), order::kItem + 2);
    add_stream(
        spawn("M" + k).at(neck),
        {.flow = Flow::Thick, .color = paint_of(colour), .lands_at = kDishPlace.y, .speed = 1.4f});
    add_dish_mix(dish, "Ani" + k, kVanity("mix", colour), "StopMakeUp").hidden();
  }
}

}  // namespace

void build_makeup_slime() {
  set_stage(kVanity("dresser"));
  Makeupslime& scene = add_controller<Makeupslime>();
  scene.Kitssss = in_every_colour("powder");
  scene.Lipss = in_every_colour("tube");
  scene.LipssDown = in_every_colour("stick");
  scene.Nialsss = in_every_colour("bottle");
  add_choices(scene);

  const Prop kit = add_item("Kit", "Make1", kVanity("case", "white"), "kit1", scene.Kitssss[0]);
  scene.Objsss = {
      kit, add_item("Lipstick", "Make2", scene.Lipss[0], "stick", scene.LipssDown[0], kStickOnTube),
      add_item("Polish", "Make3", scene.Nialsss[0], "cap", kVanity("cap", "white"))};

  // The drop zone reaches up over the kit, which is scraped on the rim.
  const Prop dish = slime_dish(kDishPlace).trigger({3.2f, 4.4f}, {0, 0.5f});
  add_surfaces(scene, dish);
  add_colours(dish, kit);
  spawn("GameObject");  // keeps the dust when the kit goes
  find("Hit_03").set_position(kDishPlace);

  const Prop scraper = tool<Drag>("tool", kVanity("scraper")).tagged("Make4").scaled(1.4f);
  scraper.off<BoxCollider>().sprite().order = order::kItem + 3;
  guide(scraper, Gesture::rub(kKitOnBowl, 0.4f));
  hint_hand("hand", kScraperWaits + Vec2{0.2f, 0.4f}, Gesture::rub(kKitOnBowl, 0.4f)).hidden();
  spawn("Scratch").sound(kVanity.sound("scratch"));
  BowlMakeup& bowl = dish.add<BowlMakeup>();
  bowl.Kit1 = scraper;
  bowl.Kit = kit;

  guide(tool<DragNew1>("SpoonMakeUp", kVanity("spoon", "white")), Gesture::stir(kDishPlace, 0.9f));
  spawn("MixingSound").looping_sound(sfx("stir"));
  next_button("next", scene.object(), "Next");
}

}  // namespace gloop
