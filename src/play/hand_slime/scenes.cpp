// The slime parlour: a counter of jars to choose from, what to do with one, and its pouring.

#include "engine/widgets/widgets.h"
#include "kit/kit.h"
#include "play/hand_slime/hand_activity_selection.h"
#include "play/hand_slime/slimehand_stretch.h"
#include "shared/end_button.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

constexpr Folder art{"play/hand_slime"};
constexpr std::array<const char*, kHandSlimeLooks.size()> kNames{
    "Green", "Galaxy", "Glitter", "Lava", "Mermaid", "Melon", "Frozen", "Chocolate", "Mix it!"};

constexpr Vec2 kHeapPlace{0.2f, -2};
constexpr Vec2 kJarMouth{0.6f, 0.3f};  // while it pours

enum Order {
  kGlow = -10,
  kShadow,
  kJarBack,
  kFilling,
  kStrand,
  kHeap,
  kJarFront,
  kLid,
  kHand,
  kTile
};

template <class Controller>
Controller& open_parlour() {
  set_scenery(art("parlour"));
  Controller& scene = add_controller<Controller>();
  home_button(scene.object(), "Ho");
  return scene;
}

void add_list(const Object& scene) {
  spawn("TextSlime").at({0, 1.95f}).text("Pick a slime!", headline(0.7f), kTile);
  const Prop panel = spawn("Canvas").spawn("PANEL").at({0, -0.5f});
  ScrollView& list =
      add_scroll_view(panel, Rect::around({}, {kView.width(), 3.8f}), Scrolls::Horizontally);
  for (int slime = 0; slime < std::ssize(kHandSlimeLooks); ++slime) {
    const Prop jar = list.content().spawn("Jar" + std::to_string(slime)).scaled(1.25f);
    jar.picture(art("full_jar", kHandSlimeLooks[slime]), kTile).with<Button>(scene, "Btn", slime);
    add_caption(jar, kNames[slime], -1.25f, kTile + 1);
    if (slime != SlimehandStretch::kPressedSlime) continue;
    jar.spawn("Badge")
        .at({0.55f, -0.5f})
        .scaled(0.4f)
        .turned(20)
        .picture(kProps("open_hand"), kTile + 1);
  }
  // Three whole jars fill the width, with room at the ends for the arrows.
  list.lay_out_row({kView.width() / 3, 3.8f});
  add_more_cues(panel, -0.3f, kTile + 1);
  guide(find("Jar", 7), Gesture::tap());
}

// Stays on the counter below the jar, however that is lifted and tipped.
class CounterShadow : public Drawable {
 public:
  CounterShadow() { order = kShadow; }

  void draw(Painter& painter) const override {
    painter.quad(picture_, {}, Rect::around({object().position().x, -1.8f}, {2.3f, 0.6f}), kWhite);
  }

 private:
  Sprite picture_ = kProps("shadow");
};

// A hand brings it in from the right, and tips it.
void add_jar() {
  const Prop jar = spawn("jar").at({7, -0.9f}).picture(art("jar_back", "white"), kJarBack);
  jar.with<CounterShadow>().spawn("Slime").with<SpriteRenderer>(Sprite(), kFilling);
  jar.spawn("Arm")
      .at({2.75f, -0.15f})
      .scaled(0.82f)
      .turned(-90)
      .picture(kProps("kneading_hand"), kHand);
  jar.spawn("Glass").picture(art("jar_front", "white"), kJarFront);
  const Prop lid = jar.spawn("Cap").picture(art("lid", "white"), kLid).sound(sfx("pop"));
  // When the lid is off, the slime sinks to the side that lies lowest.
  const auto uncork = [lid] {
    lid.audio().play();
    find("Slime").fill_to(0.3f, 4.5f).ease(Ease::Linear);
  };
  lid.add<Once>([lid] { return !lid.sprite().enabled(); }, uncork);
}

// The strand is there all along. The mask's tip slides down it, and passes the table just as the
// heap begins to grow.
Prop add_strand() {
  constexpr Vec2 kTipStarts{0.35f, 1};
  constexpr Vec2 kTravel{0, -8.2f};
  spawn("Chute")
      .at(kTipStarts + kTravel - SlimehandStretch::kMaskEnd)
      .spawn("Mask")
      .at(SlimehandStretch::kMaskEnd - kTravel)
      .scaled(4)
      .with<SpriteMask>(art("tongue"), kStrand, kStrand);
  const Prop strand = spawn("SlimeLong").at(kHeapPlace).with<SpriteRenderer>(Sprite(), kStrand);
  strand.masked(Masking::InsideMasks).with<Fire>().off<Fire>().add<Wobble>().strength = 0.6f;
  return strand;
}

// It comes down on the strand as the jar leaves, and then pulls it up and down.
Prop add_hand(const Prop& strand) {
  constexpr float kHolds = 2.65f;
  constexpr float kStrandLength = 2.4f;
  constexpr float kPull = 0.6f;
  const Prop hand = spawn("hath").at({0.53f, 6.5f}).picture(kProps("kneading_hand"), kHand);
  return hand
      .clip(Clip(0.35f).track(Channel::Y, {{0, 6.5f}, {0.35f, kHolds}}, Ease::OutQuad).then("pull"))
      .clip(Clip(1.6f, "pull")
                .looping()
                .swing(Channel::Y, kHolds, kHolds + kPull)
                .on(strand)
                .swing(Channel::ScaleY, 1, 1 + kPull / kStrandLength))
      .inactive();
}

void add_drips() {
  for (int slime = 0; slime < std::ssize(kHandSlimeLooks); ++slime) {
    spawn("P" + std::to_string(slime))
        .at(kJarMouth)
        .sound(sfx("pour_thick"))
        .emits({.pictures = {kKit("slime_drop", kHandSlimeLooks[slime])},
                .rate = 5,
                .duration = 4,
                .life = {2},
                .speed = {0.4f, 1.2f},
                .direction = 200,
                .spread = 50,
                .gravity = 5,
                .size = {0.35f, 0.7f},
                .floor = kHeapPlace.y},
               kFilling);
  }
}

}  // namespace

void build_hand_slime_chooser() {
  SlimehandStretch& scene = open_parlour<SlimehandStretch>();
  scene.SlimeIn = art.variants("filling", kHandSlimeLooks);
  scene.SlimeText = art.variants("title", kHandSlimeLooks);
  scene.SlimeDownnnn = art.variants("heap", kHandSlimeLooks);
  scene.SlimeLongg = art.variants("strand", kHandSlimeLooks);
  add_list(scene.object());

  scene.Glowwwww =
      spawn("Glow")
          .at({0.2f, -0.4f})
          .scaled(2.6f)
          .picture(art("glow"), kGlow)
          .clip(Clip(30).looping().track(Channel::PoseAngle, {{0, 0}, {30, 360}}, Ease::Linear))
          .inactive();
  spawn("Text").at({-2.5f, 1.4f}).turned(6).with<SpriteRenderer>(Sprite(), kTile);
  add_jar();
  add_drips();
  scene.hath = add_hand(add_strand());

  const Prop heap =
      spawn("SlimeDown").at(kHeapPlace).picture(scene.SlimeDownnnn[0], kHeap).touch_box();
  heap.scaled(0).with<Jiggle>(squishes()).with<Fire>().off<Fire>().add<Wobble>().strength = 0.5f;

  // The group stays off the right edge even when its buttons have come in.
  const Prop buttons = spawn("Btns").at({13, -0.1f}).spawn("Column").at({-6.7f, 0});
  end_buttons(buttons, scene.object(), "BtnA", {kEndHome, kEndStore, kEndReplay}, {0, -1.6f});
  guide(buttons.child("end replay"), Gesture::tap());
  guide(heap, Gesture::tap(), [hand = scene.hath] { return hand.active(); });
}

void build_hand_activities() {
  using enum HandActivitySelection::Activity;
  const Object scene = open_parlour<HandActivitySelection>().object();
  const std::string_view look = kHandSlimeLooks.at(game().HandActivityNumber);
  spawn("Title").at({0, 2.1f}).text("Let's play!", headline(0.7f), kTile);

  const Prop offer = grow_in(spawn("Offer").at({0, -0.3f}));
  const auto card = [&](const char* name, const char* picture, float x, int activity) {
    const Prop prop = offer.spawn(name).at({x, 0}).scaled(0.9f).picture(art(picture, look), kTile);
    add_caption(prop.spawn("Name").scaled(1.3f), name, -1.1f, kTile + 1);
    guide(prop.with<Button>(scene, "Level", activity), Gesture::tap());
  };
  // Three cards of about one size, evenly spaced across the view.
  card("Pour", "pour_card", -3.02f, kPour);
  card("Stretch", "stretch_card", 0.16f, kStretch);
  dress_tile(offer.spawn("PlaySuperSlime").at({3.18f, -0.15f}).scaled(1.2f),
             Sprite("shell/tiles/super_slime"), "Super slime", kTile)
      .with<Button>(scene, "SimulationScene");
}

}  // namespace gloop
