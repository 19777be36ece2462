// 0.Football: a table in the club house, where the slime balls are made, and then the stadium.

#include "engine/widgets/widgets.h"
#include "kit/kit.h"
#include "play/football/eat_script3.h"
#include "play/football/stadium.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

constexpr Folder art = kFootballArt;

constexpr const char* kDesigns[] = {"classic", "rose", "sky", "sunny", "lime", "tiger", "berry"};
constexpr Vec2 kSlimeAt{-2.1f, -0.95f};
constexpr Vec2 kPanAt{1.95f, -0.35f};  // its handle clear of the right edge
constexpr Vec3 kNextWaitsHigh = next_waits_at(2.35f);
constexpr Vec2 kPlacesInPan[EatScript3::kPlacesInPan] = {
    {-0.4f, 0.5f}, {0.6f, 0.45f}, {-0.6f, -0.15f}, {0.4f, -0.2f}};

// Answers every press, also one that makes no ball.
class Quiver : public Touchable {
 public:
  void on_pointer_down() override { object().clips().play("jiggle"); }
};

void add_designs(FootballScene& scene) {
  const Prop panel = spawn("PanelAll").at({0.6f, 1.85f}).scaled(1.35f);
  const Prop shelf =
      choice_list(panel, "P", {shelf_length(3), 1.5f}, {scene.Balls, scene.object(), "Balss"});
  scene.PanelAll = panel;
  scene.Panelobj = shelf.get<ScrollView>().content();
  for (const Prop design : scene.Panelobj.children()) design.off<Button>();
  guide(scene.Panelobj.child(1), Gesture::tap());
}

// Drops in on its strings once a design is chosen.
void add_sign(const Prop& table) {
  table.spawn("Sign")
      .at({0, 5.4f})
      .picture(art("sign"), order::kTable)
      .clip(Clip(0.7f).track(Channel::Y, {{0, 5.4f}, {0.7f, 3.2f}}, Ease::OutBack).then("sway"))
      .clip(Clip(2.4f, "sway")
                .looping()
                .track(Channel::PoseAngle, {{0, 0}, {0.6f, 2}, {1.8f, -2}, {2.4f, 0}}))
      .off<ClipPlayer>();
}

void add_slime(const Prop& table, const Object& controller) {
  // It lies nearer than the balls that hop out of it, so that they take no presses.
  const Prop slime = table.spawn("Color").at({kSlimeAt.x, kSlimeAt.y, -1}).picture(art("slime"));
  slime.box({3.9f, 2.4f}).off<BoxCollider>().with<Quiver>().clip(Clip(0.1f));
  slime.clip(Clip(0.4f, "jiggle")
                 .track(Channel::PoseScaleX, {{0, 1}, {0.08f, 1.04f}, {0.24f, 0.985f}, {0.4f, 1}})
                 .track(Channel::PoseScaleY, {{0, 1}, {0.08f, 0.95f}, {0.24f, 1.02f}, {0.4f, 1}}));

  EatScript3& taps = slime.add<EatScript3>();
  taps.Main = table;
  taps.Poke = spawn("Poke").sound(sfx("poke"));
  taps.POKE1 = spawn("POKE1").sound(sfx("boing"));
  // Both come in high on the right, over the wall, clear of the slime and the pan.
  taps.Next1 =
      guide(next_button("Next1", controller, "NextBtn").at(kNextWaitsHigh), Gesture::tap());
  taps.Next2 =
      guide(next_button("Next2", controller, "NextBtn1").at(kNextWaitsHigh), Gesture::tap());
  taps.hand = hint_hand("hand", kSlimeAt).hidden();
  guide(slime, Gesture::tap(), [] { return !game().Football1; });
}

}  // namespace

void build_football() {
  FootballScene& scene = add_controller<FootballScene>();
  set_scenery(art("club_house"));
  home_button(scene.object(), "BtnPanels", 1);
  spawn("Click").sound(sfx("sparkle"));

  scene.Balls = art.variants("ball", kDesigns);
  scene.ColorSlime = {art("coat")};
  scene.Footballsss = spawn("Footballsss").scaled(0.75f).picture(scene.Balls.front()).as_template();
  add_designs(scene);

  spawn("frypan").at(kPanAt).picture(art("pan"), order::kVesselBack);
  const Prop table = spawn("Main");
  for (const Vec2 place : kPlacesInPan) {
    // The front row lies nearer, and so is drawn over the back row.
    table.spawn("Place").at({kPanAt.x + place.x, kPanAt.y + place.y, place.y / 10});
  }
  table.spawn("Container");
  add_slime(table, scene.object());
  add_sign(table);
  add_stadium(scene);
}

}  // namespace gloop
