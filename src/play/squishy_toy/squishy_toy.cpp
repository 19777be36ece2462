/*
 * Runs the squeeze from the choice of a toy to its farewell. Down() hangs a fresh copy of the ooze
 * and sets strt, and while that holds, every physics step lengthens the ooze up to its limit,
 * fills the bar and queues a point. Up() lets the ooze drop and empties the bar. Once the bar is
 * full, jump_for_joy() ends the squeeze instead, and ToyDone() drops the toy and brings in the end
 * buttons.
 */
#include "play/squishy_toy/squishy_toy.h"

#include <fmt/format.h>

#include "shared/list_sweep.h"
#include "shared/steps.h"
#include "shell/counters.h"
#include "shell/navigation.h"
#include "shell/touch_button.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr char kScoreKey[] = "LevelNumberToy";
// At y -1 instead of -0.7, so its ooze starts from -0.84, the same 0.16 above it as for the
// others.
constexpr int kTallToy = 1;  // sits lower than the others

constexpr float kLongestOoze = 1.8f;
// The ooze reaches its full length after about 180 steps, long before the bar, which needs about
// 1000.
constexpr float kOozePerStep = 0.01f;
constexpr float kBarPerStep = 0.001f;

void set_y(const Object& object, float y) {
  const Vec3 position = object.position();
  object.set_position({position.x, y, position.z});
}

void let_fall(const Object& object) { object.add<Body>().kinematic = false; }

}  // namespace

SquishyToy::SquishyToy() {
  handle("SlectToys", &SquishyToy::SlectToys);
  handle("Down", &SquishyToy::Down);
  handle("Up", &SquishyToy::Up);
  handle("Up2", &SquishyToy::Up2);
  handle("Btn", &SquishyToy::Btn);
}

int SquishyToy::ToyInt() { return preferences().get(kScoreKey, 1); }

void SquishyToy::set_ToyInt(int score) { preferences().set(kScoreKey, score); }

void SquishyToy::on_start() { sweep_list(*this, "P"); }

void SquishyToy::SlectToys(int toy) {
  // Drawn once per choice, so that each squeeze, and the heap at the end, shows the same ooze.
  RandomNumber = random_int(0, 4);
  ToysNumber = toy;
  zembra::click();
  PanelToysss.deactivate();
  Toysscne.activate();
  if (toy == kTallToy) set_y(Toysscne, -1);
  Toysscne.sprite().set(BeforeQuish.at(toy));
  call_after(0.1f, [this] {
    // The toy may have been pressed within that tenth of a second, and then needs no hint.
    if (!strt) find("hand").show();
  });
}

void SquishyToy::Down() {
  if (const Object hand = find("hand")) hand.hide();
  SlimeSound.audio().play_if_silent();
  Coins.audio().play_if_silent();
  find("Toy").sprite().set(afterQuish.at(ToysNumber));

  // A finger that lifts beside the toy sends no release, and its ooze would hang there for ever.
  if (strt) slime1.destroy();
  slime.sprite().set(MouthSprites.at(RandomNumber));
  slime1 = slime.copy();
  if (ToysNumber == kTallToy) set_y(slime1, -0.84f);
  strt = true;
  BlackBar.show();
}

void SquishyToy::on_physics_step() {
  leave_on_back_key();
  if (!strt) return;

  call_after(0.1f, [this] { add_point(); });
  CoinPrefab.clips().enable();
  if (A < kLongestOoze) A += kOozePerStep;
  slime1.set_scale({1, A});
  if (BaraAmount >= 1) return jump_for_joy();
  BaraAmount += kBarPerStep;
  BarImage.sprite().fill = std::min(BaraAmount, 1.0f);
}

void SquishyToy::add_point() {
  set_ToyInt(add_to_counter(ToyInt(), 1));
  CoinText.label().text = std::to_string(ToyInt());
}

void SquishyToy::Up() {
  find("Toy").sprite().set(BeforeQuish.at(ToysNumber));
  let_fall(slime1);
  stop_sounds();
  slime1.destroy_after(1);
  strt = false;
  A = 0;
  BaraAmount = 0;
  BarImage.sprite().fill = 0;
}

void SquishyToy::jump_for_joy() {
  strt = false;
  TouchButton& button = Toy.get<TouchButton>();
  // The finger may still be down, and its release must not reach Up(), which would work on the
  // ooze that is destroyed below.
  button.TouchUp = "Up2";
  button.disable();
  hop_to(Toy, {0, 0}, 2, 1).on_complete(this, &SquishyToy::ToyDone);
  slime1.destroy();
}

void SquishyToy::ToyDone() {
  let_fall(Toy);
  Soundsss.child(random_int(0, 7)).audio().play();
  stop_sounds();
  zembra::particles_3();
  Toy.destroy_after(2);
  Buttons1.move_y(0, 1).ease(Ease::InOutBack);
}

void SquishyToy::stop_sounds() const {
  SlimeSound.audio().stop();
  Coins.audio().stop();
}

void SquishyToy::Btn(int button) {
  if (button == kHome) go_home();
  if (button == kAgain) reload_scene();
  if (button == kStore) {
    log("Any other platform");
    open_store_page();
  }
}

void ToySquishScript::on_frame() {
  if (!pointer().down) return;
  A += 0.1f;
  log(fmt::format("{}", A));
  // The display toy is built from picture 0, so its squeezed look is 0 too, whatever toy is
  // chosen.
  find("Toy").sprite().set(find_component<SquishyToy>().afterQuish.at(0));
  find("slime-1").set_scale({1, A});
}

}  // namespace gloop
