// The unicorn is put together on its pale outline, and comes to life in the meadow.

#include <algorithm>

#include "engine/widgets/widgets.h"
#include "kit/kit.h"
#include "shared/drag_item.h"
#include "shell/game_manager.h"
#include "slime_recipes/unicorn/drag_horse.h"
#include "slime_recipes/unicorn/horse_complete.h"

namespace gloop {
namespace {

constexpr Folder art{"slime_recipes/unicorn"};

constexpr Vec2 kUnicornPlace{0.35f, -0.2f};
constexpr int kCarriedOrder = order::kPanel + 5;

// High on the right, in the sky between the outline and the edge: clear of the basket below, and
// of the parts in the child's hand. The pony button comes to the same height when it is all done.
constexpr Vec2 kNextRests{4, 1.1f};
constexpr float kShelfLeaves = 0.4f;  // seconds
constexpr float kNextGrows = 0.4f;

struct Piece {
  const char* name;  // of its picture and its spot, and the tag of its copies
  const char* icon;  // in the list, where a pair would be too small
  Vec2 place;        // on the unicorn
  int order;
  bool on_head = false;
};

// In the order in which the list offers them.
constexpr Piece kPieces[] = {
    {"body", "body", {0, -1.28f}, 3},     {"head", "head", {0, 0.61f}, 6, true},
    {"eyes", "eyes", {0, 0.7f}, 7, true}, {"mane", "mane", {0.08f, 0.72f}, 8, true},
    {"ears", "ear", {0, 1.88f}, 5, true}, {"horn", "horn", {0, 2.3f}, 9, true},
    {"feet", "foot", {0, -1.98f}, 4},     {"tail", "tail", {1.8f, -1.82f}, 2},
    {"wings", "wing", {0, -0.62f}, 1},    {"flowers", "flowers", {0, 1.68f}, 10, true},
};

// Makes a piece that was left lying the one in hand again when it is picked up.
class InHandWhenPressed : public Component {
 public:
  void on_pointer_down() override { game().Name = object().tag(); }
};

// Takes the pieces that are on the unicorn out of the list, so that a child never has to scroll it.
// When none is left, "next" comes.
class ShrinkingList : public Component {
 public:
  void on_frame() override {
    ScrollView& list = object().get<ScrollView>();
    std::vector<std::pair<Object, Vec3>> staying;
    bool shrunk = false;
    for (const Object& tile : list.content().children()) {
      if (!tile.active_self()) continue;
      if (find(tile.get<Drag_Item>().preFabInst.tag()).sprite().enabled()) {
        tile.deactivate();
        shrunk = true;
      } else {
        staying.emplace_back(tile, tile.position());
      }
    }
    if (!shrunk) return;

    list.lay_out_again();
    fit_shelf(Prop(object()));
    list.set_position({0, 0});
    for (const auto& [tile, from] : staying) {
      tile.move_local_to(tile.local_position(), 0.4f).ease(Ease::OutBack);
      tile.set_position(from);
    }
    if (staying.empty()) {
      // Its work done, the empty shelf leaves at once. Once it has gone, "next" grows where it
      // rests, whole from the first frame, rather than sliding in over the edge of the view.
      object().move_x(-7, kShelfLeaves).ease(Ease::InQuad);
      find("next").scale_to({1, 1, 1}, kNextGrows).ease(Ease::OutBack).delay(kShelfLeaves);
    }
  }
};

// The list rests at its lower end, so the first piece is its last entry.
void add_pieces() {
  const Prop outline = spawn("reff").at(kUnicornPlace).picture(art("outline"));
  Choices choices;
  for (const Piece& piece : kPieces) choices.pictures.push_back(art(piece.icon));
  std::ranges::reverse(choices.pictures);
  const Prop list =
      choice_list(spawn("Canvas").at({-3.95f, -0.5f}), "P", {1.4f, shelf_length(3)}, choices);
  std::vector<Object> tiles = list.with<ShrinkingList>().child("Content").children();

  spawn("Parent");
  for (const Piece& piece : kPieces) {
    const Prop spot = outline.spawn(piece.name).at(piece.place);
    spot.picture(art(piece.name), piece.order).hidden();

    const Prop loose = spawn(std::string("loose ") + piece.name).tagged(piece.name).scaled(0.6f);
    loose.picture(art(piece.name), kCarriedOrder).touch_box();

    const Object tile = tiles.back();
    tiles.pop_back();
    tile.set_name(std::string("offer ") + piece.name);
    tile.remove<Button>();
    Drag_Item& entry = tile.add<Drag_Item>();
    entry.srct = list;
    entry.preFabInst = loose.with<InHandWhenPressed>().with<DragHorse>().as_template();
    entry.right = true;
    guide_to(tile, spot);
  }
}

// It bounces, nods, blinks, flaps its wings and swishes its tail.
Prop add_living_unicorn(const Prop& parent) {
  constexpr Vec2 kNeck{0, -0.4f};
  constexpr Vec2 kRump{1.05f, -2.15f};
  const Prop unicorn = parent.spawn("Living unicorn").at(kUnicornPlace);
  const Prop neck = unicorn.spawn("neck").at(kNeck);
  const Prop rump = unicorn.spawn("rump").at(kRump);
  for (const Piece& piece : kPieces) {
    const Prop joint = piece.on_head ? neck : piece.name == std::string("tail") ? rump : unicorn;
    joint.spawn(piece.name)
        .at(Vec3(kUnicornPlace + piece.place) - joint.position())
        .picture(art(piece.name), piece.order);
  }
  emit_from_start(neck.spawn("magic").at({0, 3.1f}), twinkles({0.9f, 0.7f}, rgb(0xfff3a8)),
                  order::kEffects);

  Clip dance(4);
  dance.looping().swing(Channel::Y, kUnicornPlace.y, kUnicornPlace.y + 0.22f, 4);
  dance.on(neck).track(Channel::Angle, {{0, 0}, {1, 7}, {3, -7}, {4, 0}});
  dance.on(rump).swing(Channel::Angle, -4, 14, 4);
  dance.on(unicorn.child("wings")).swing(Channel::ScaleX, 1.05f, 0.8f, 8);
  dance.on(neck.child("ears")).swing(Channel::PoseY, 0, 0.06f, 4);
  dance.on(neck.child("eyes"))
      .track(Channel::Alpha, {{0, 1}, {2.4f, 1}, {2.42f, 0}, {2.6f, 0}, {2.62f, 1}});
  return unicorn.clip(dance);
}

ParticleStyle snowfall() {
  return {.pictures = {kFx("sparkle"), kFx("dot"), kFx("heart"), kFx("star")},
          .colors = {kWhite, kWhite, rgb(0xffc2e2), rgb(0xfff3a8)},
          .rate = 12,
          .loop = true,
          .life = {4, 6},
          .speed = {0.9f, 1.5f},
          .direction = -90,
          .spread = 30,
          .area = {9.6f, 0.2f},
          .size = {0.5f, 1},
          .spin = {-60, 60}};
}

}  // namespace

void build_unicorn_decoration() {
  set_scenery(art("meadow"));
  horsecomplete& scene = add_controller<horsecomplete>();
  home_button(scene.object(), "Btnss", 2);
  add_pieces();

  spawn("basket-front")
      .at(kBasketMouth)
      .picture(art("basket_back"), order::kTable)
      .with<SpriteRenderer>(art("basket_front"), kCarriedOrder + 1)
      .trigger({0.9f, 1.2f}, {0.1f, -0.3f})
      .with<HorseCol>();
  spawn("HorseSound").sound(art.sound("whinny"));
  spawn("Snow").at({0, 3.4f}).emits(snowfall(), order::kEffects);

  const Prop finish = spawn("Finish").inactive();
  add_living_unicorn(finish);
  picture_button(finish.spawn("end playroom"), {-3.9f, -1.5f}, Sprite("shell/buttons/playroom"),
                 scene.object(), "Btnss", 1);
  end_buttons(finish.spawn("End buttons").at({-3.9f, 0.1f}), scene.object(), "Btnss", {.store = 3});
  scene.horseANIII = finish;

  const Prop next = next_button("next", scene.object(), "Next");
  guide(next.at({kNextRests.x, kNextRests.y, kNextWaits.z}).scaled(0), Gesture::tap());
  // Its x is fixed by its slide; small enough that it stays whole at the edge as it pulses.
  const Prop fly = spawn("next1").at(next_waits_at(kNextRests.y)).scaled(0.85f).clip(pulse());
  fly.picture(Sprite("play/pony_flight/button"), order::kButton);
  guide(make_button(fly, scene.object(), "UnicornFlyBtn"), Gesture::tap());
}

}  // namespace gloop
