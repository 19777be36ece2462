#pragma once

#include <initializer_list>

#include "engine/engine.h"

namespace gloop {

enum class GameState { GAME, MENU };

// Shows one toy of the anti-stress set at a time, and opens and closes its menu.
class GameController : public Component {
 public:
  GameController();

  // The slime can be pressed only in GAME.
  static GameState& gameState() { return run_state<GameState>(); }

  Object GAME;  // plays "Windowed" and "Fullscreen"
  Object MENU;  // plays "Open" and "Close"
  Object slimeObject;
  Object slimeScrollView;
  Object gameParent;  // the shapes game
  Object soapParent;
  Object soapBubblesParent;
  Object wrapBubblesParent;
  Object resetWrapButton;

  void ShowMenu();
  void ShowGameFromMenu();
  void FullscreenButton();
  // Goes round the slime, the shapes and the soap, and leaves the bubble toys as they are.
  void NextGame();

  void BackToSlime() const { show_only({slimeObject, slimeScrollView}); }
  void SetShapesGame() const { show_only({gameParent}); }
  void SetSoapCutting() const { show_only({soapParent}); }
  void SetSoapBubbles() const { show_only({soapBubblesParent}); }
  void SetBubblePop() const { show_only({wrapBubblesParent, resetWrapButton}); }

  void on_create() override;

 private:
  void show_only(std::initializer_list<Object> shown) const;

  bool windowed = false;
  int state = 0;  // the toy that NextGame() showed last
};

// The row of toy buttons, on a panel that slides in from the bottom.
class BottomScroll : public Component {
 public:
  BottomScroll();

  Object gameController;
  Object bottomScrollPanelAnimator;  // plays "Open" and "Close"
  Object buttonsParent;

  void OpenBottomScroll() { bottomScrollPanelAnimator.clips().play("Open"); }
  void CloseBottomScroll() { bottomScrollPanelAnimator.clips().play("Close"); }
  void SetGame(int gameIndex) const;

  void on_start() override;

 private:
  void number_buttons(const Object& branch, int& next_number);
};

}  // namespace gloop
