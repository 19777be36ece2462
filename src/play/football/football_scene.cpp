/*
 * Runs the football play as a chain of stages, each opened by a button. Balss takes the design and
 * lets the slime be tapped, NextBtn switches the taps from stamping to filling the pan, and
 * NextBtn1 clears the table and opens the stadium. EatScript3 follows the stages through flags in
 * the GameManager and borrows the templates and dress from here.
 */
#include "play/football/football_scene.h"

#include "engine/widgets/widgets.h"
#include "shell/game_manager.h"
#include "shell/navigation.h"
#include "shell/touch_button.h"

namespace gloop {
namespace {

constexpr char kGoalsKey[] = "FootballInt";
constexpr Vec3 kKickBallSize{FootballScene::kKickBallScale, FootballScene::kKickBallScale, 0};

}  // namespace

FootballScene::FootballScene() {
  handle("Balss", &FootballScene::Balss);
  handle("NextBtn", &FootballScene::NextBtn);
  handle("NextBtn1", &FootballScene::NextBtn1);
  handle("BtnPanels", &FootballScene::BtnPanels);
}

int FootballScene::FootballInt() { return preferences().get(kGoalsKey, 1); }
void FootballScene::set_FootballInt(int goals) { preferences().set(kGoalsKey, goals); }

void FootballScene::on_start() {
  // The GameManager outlives the scene, so a reload would otherwise begin with Football1 still set
  // from the last round.
  game().Football = true;
  game().Football1 = false;
  game().Footbalhit = false;
  game().goolkeeper = false;
  call_after(0.05f, [this] { find_objects(); });
  call_after(0.5f, [] { log("L"); });
  run(show_designs());
}

void FootballScene::on_frame() { leave_on_back_key(); }

void FootballScene::find_objects() {
  Sign = find("Sign");
  Next1111 = find("Next1");
  Hand = find("hand");
  Next22222 = find("Next2");
  Main = find("Main");
  FryPan = find("frypan");
  Footballcontain = find("Footballcontain");
  Bg = find("bg");
}

Sequence FootballScene::show_designs() {
  // The design buttons come on after the list has finished scrolling by itself.
  co_await auto_scroll(find("P"), {1, 1}, {0, 0}, 2);
  for (const Object& design : Panelobj.children()) design.get<Button>().enable();
}

void FootballScene::Balss(int Select) {
  PanelAll.deactivate();
  find("Click").audio().play();
  // An index into Balls, read by stamp_ball for every stamp and by dress for every slime ball.
  game().Ballint = Select;
  find("Color").collider().enable();
  Sign.clips().enable();
}

Sequence FootballScene::NextBtn() {
  Next1111.get<TouchButton>().disable();
  Hand.show();
  co_await seconds(0.5f);

  Next1111.destroy();
  // Set after the half-second pause, so a tap during the pause still stamps.
  game().Football1 = true;
}

Sequence FootballScene::NextBtn1() {
  Hand.hide();
  // Fills in the text while the table is still in view; GoalText is activated further down.
  GoalIncrement();
  Next22222.get<TouchButton>().disable();
  co_await seconds(0.5f);

  Next22222.destroy();
  // The balls in the pan are children of Main and go with it.
  Main.destroy();
  FryPan.destroy();
  Bg.hide();
  for (const Object& item : GoalItems) item.activate();
  NewFootBall();
  KickCameras.at(0).deactivate();
  KickCameras.at(1).activate();
  co_await seconds(1.4f);

  GoalText.activate();
  game().Footbalhit = true;
}

void FootballScene::BtnPanels(int Select) {
  if (Select == 1) go_home();
  if (Select == 2) reload_scene();
}

void FootballScene::NewFootBall() {
  const Object ball = Fotbalslime.copy();
  ball.set_parent(Footballcontain);
  if (Footballcontain.child_count() > 1) Footballcontain.child(1).destroy();
  ball.set_scale(kKickBallSize);
  dress(ball);
}

void FootballScene::GoalIncrement() const {
  // Shows the saved count without changing it; with nothing saved, FootballInt gives 1.
  GoalText.label().text = "Goal= " + std::to_string(FootballInt());
}

void FootballScene::dress(const Object& ball) const {
  ball.sprite().set(Balls.at(game().Ballint));
  // The coat is the template's first child, so a slime ball without children can't be dressed.
  ball.child(0).sprite().set(ColorSlime.at(0));
}

}  // namespace gloop
