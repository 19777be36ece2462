// Playing with the three edible slimes. Each scene is a chooser over four plays.

#include "edible/candy_colors.h"
#include "edible/play/candy_play.h"
#include "edible/play/plays.h"
#include "kit/kit.h"
#include "shared/eat_script4.h"
#include "shell/activity_scene.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

constexpr const Folder& art = kEdiblePlay;
// Over all that the plays draw, their bars too; below it the chooser's picture of the room.
constexpr int kChooser = order::kPanel + 10;

// The messages by which the scene's controller shows a play, and the chooser again.
struct Messages {
  const char* choose;
  const char* menu;
};

struct Chooser {
  Object panel;
  std::vector<Object> sets;
};

void add_card(const Prop& card, const Play& play) {
  card.picture(art("card"), kChooser + 1).box({3.3f, 2.05f});
  int order = kChooser + 2;
  for (const Play::Part& part : play.miniature) {
    card.spawn("picture").at(part.at).scaled(part.scale).picture(part.picture, order++);
  }
}

// While the chooser is open, the play that it was opened over stays as it was, but is not seen:
// the chooser lies on a picture of the room, and the play's own buttons are put away.
class HidesThePlay : public Component {
 public:
  std::vector<Object> sets;

  void on_enable() override { show_buttons(false); }
  void on_disable() override { show_buttons(true); }

 private:
  void show_buttons(bool shown) const {
    for (const Object& set : sets) {
      if (!set) continue;
      for (const char* button : {"menu", "next"}) set.child(button).set_active(shown);
    }
  }
};

Chooser add_chooser(const Object& controller, Messages messages, const std::vector<Play>& plays,
                    const Prop& room) {
  // Its box covers the view, so that the play behind it takes no touches.
  const Prop panel = spawn("Chooser").at({0, -0.55f, -1}).box({10, 8});
  panel.picture(art("chooser"), kChooser);
  panel.spawn("Room")
      .at(room.position() - panel.position())
      .picture(room.sprite().picture(), kChooser - 1);

  Chooser chooser{panel, {}};
  for (int n = 0; n < std::ssize(plays); ++n) {
    const Prop card = panel.spawn("Choose " + plays[n].set.name());
    add_card(card.at({n % 2 == 0 ? -1.8f : 1.8f, n < 2 ? 1.15f : -1.15f, -1}), plays[n]);
    guide(make_button(card, controller, messages.choose, n), Gesture::tap());

    const Prop set = plays[n].set.inactive();
    picture_button(set.spawn("menu"), {-3, 2.6f}, art("menu"), controller, messages.menu);
    next_button("next", controller, "Next").at({4.05f, 2.45f, kNextWaits.z}).under(set);
    chooser.sets.push_back(set);
  }
  panel.add<HidesThePlay>().sets = chooser.sets;
  return chooser;
}

void add_marshmallow_chooser(const Prop& room, const std::vector<Play>& plays) {
  ActivityScene& scene = add_controller<ActivityScene>();
  const Chooser chooser = add_chooser(scene.object(), {"ClickActivity", "Menu"}, plays, room);
  scene.ActivityPanel = chooser.panel;
  scene.Allactivity = chooser.sets;
}

}  // namespace

void build_oven_slime_play() {
  constexpr std::string_view kLook = "toasted";
  add_marshmallow_chooser(set_stage(art("camp")), {racket_play(kLook), print_play(kLook),
                                                   pull_play(kLook), poke_play(kLook)});
}

void build_sugar_slime_play() {
  constexpr std::string_view kLook = "sugared";
  add_marshmallow_chooser(set_stage(art("clouds")), {racket_play(kLook), line_play(kLook),
                                                     pull_play(kLook), poke_play(kLook)});
}

void build_candy_slime_play() {
  const Prop room = set_stage(art("candy_land"));
  const std::string_view look = kCandyLooks.at(game().Eadblecolor);
  const auto colours = [](std::string_view picture) { return art.variants(picture, kCandyLooks); };

  OreoPlaying& scene = add_controller<OreoPlaying>();
  const Chooser chooser =
      add_chooser(scene.object(), {"SelectActivity", "EnabMainPanel"},
                  {pull_play(look), two_hand_play(look), poke_play(look), racket_play(look)}, room);
  scene.MainPanel = chooser.panel;
  scene.Allactivities = chooser.sets;
  scene.OreoStretch = scene.StretchRacket = colours("strand");
  scene.OreoDown = colours("heap");
  scene.Left = colours("half_right");  // the halves are drawn mirrored
  scene.Right = colours("half_left");
  scene.Pokedown = colours("puddle");
  scene.Poking = colours("dent");
  scene.PokingObjs = chooser.sets[OreoPlaying::kPoke].get<EatScript4>().PokingObject;
  scene.RacketSP = art("racket_dripping", look);
}

}  // namespace gloop
