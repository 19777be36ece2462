/*
 * Switches between toys by activating and deactivating their objects, and plays the clips of the
 * menu, the game and the toy panel. On start BottomScroll numbers the active buttons; a click
 * passes its button's number to SetGame(), which picks the GameController method that shows the
 * matching toy through show_only().
 */
#include "play/anti_stress/game_controller.h"

#include "engine/widgets/button.h"

namespace gloop {

GameController::GameController() {
  handle("ShowMenu", &GameController::ShowMenu);
  handle("ShowGameFromMenu", &GameController::ShowGameFromMenu);
  handle("FullscreenButton", &GameController::FullscreenButton);
  handle("NextGame", &GameController::NextGame);
}

void GameController::on_create() {
  // The last visit may have ended with the menu open.
  gameState() = GameState::GAME;
  BackToSlime();
}

void GameController::ShowMenu() {
  MENU.clips().play("Open");
  gameState() = GameState::MENU;
}

void GameController::ShowGameFromMenu() {
  MENU.clips().play("Close");
  gameState() = GameState::GAME;
}

void GameController::FullscreenButton() {
  // windowed starts false, so the first press plays "Windowed" and the second "Fullscreen".
  GAME.clips().play(windowed ? "Fullscreen" : "Windowed");
  windowed = !windowed;
}

void GameController::NextGame() {
  state = state >= 2 ? 0 : state + 1;
  slimeObject.set_active(state == 0);
  slimeScrollView.set_active(state == 0);
  gameParent.set_active(state == 1);
  soapParent.set_active(state == 2);
}

void GameController::show_only(std::initializer_list<Object> shown) const {
  for (const Object& part : {slimeObject, slimeScrollView, gameParent, soapParent,
                             soapBubblesParent, wrapBubblesParent, resetWrapButton}) {
    part.set_active(std::ranges::count(shown, part) > 0);
  }
}

BottomScroll::BottomScroll() {
  handle("OpenBottomScroll", &BottomScroll::OpenBottomScroll);
  handle("CloseBottomScroll", &BottomScroll::CloseBottomScroll);
}

void BottomScroll::on_start() {
  int first_number = 0;
  number_buttons(buttonsParent, first_number);
}

// Goes depth first, with one counter shared by reference through the recursion. An inactive branch
// uses up no number, so hiding a button shifts the numbers of those after it.
void BottomScroll::number_buttons(const Object& branch, int& next_number) {
  if (!branch.active()) return;
  if (Button* button = branch.try_get<Button>()) {
    button->clicked.add(this, [this, k = next_number++] { SetGame(k); });
  }
  for (const Object& child : branch.children()) number_buttons(child, next_number);
}

void BottomScroll::SetGame(int gameIndex) const {
  // The order must match that of the active buttons in the tree: number 2, say, opens the soap
  // cutting.
  constexpr std::array kSwitches{&GameController::BackToSlime, &GameController::SetShapesGame,
                                 &GameController::SetSoapCutting, &GameController::SetSoapBubbles,
                                 &GameController::SetBubblePop};
  // A sixth button, numbered 5, would do nothing.
  if (gameIndex < 0 || gameIndex >= std::ssize(kSwitches)) return;
  (gameController.get<GameController>().*kSwitches[gameIndex])();
}

}  // namespace gloop
