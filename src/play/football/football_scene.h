#pragma once

#include "engine/engine.h"

namespace gloop {

// Leads from the choice of a ball, through the slime and the pan, to the penalty kicks.
class FootballScene : public Component {
 public:
  static constexpr float kKickBallScale = 1.911816f;

  FootballScene();

  std::vector<Sprite> Balls;        // the designs
  std::vector<Sprite> ColorSlime;   // the first coats every slime ball
  Object Footballsss;               // template: the ball that is stamped onto the slime
  Object Fotbalslime;               // template: the slime ball
  Object PanelAll;                  // the choice of designs
  Object Panelobj;                  // the parent of its buttons
  std::vector<Object> GoalItems;    // the stadium and all that is in it
  std::vector<Object> KickCameras;  // the table's camera, and the stadium's
  Object GoalText;

  // The goal count, which lasts between runs.
  static int FootballInt();
  static void set_FootballInt(int goals);

  void Balss(int Select);
  Sequence NextBtn();
  Sequence NextBtn1();
  void BtnPanels(int Select);
  void NewFootBall();
  void GoalIncrement() const;

  // Gives a copy of the slime ball the chosen design and its coat.
  void dress(const Object& ball) const;

  void on_start() override;
  void on_frame() override;

 private:
  void find_objects();
  Sequence show_designs();

  Object Sign;
  Object Next1111;  // the button that ends the stamping
  Object Hand;
  Object Next22222;  // the button that leads to the stadium
  Object Main;       // the places in the pan, and what else lies on the table
  Object FryPan;
  Object Footballcontain;  // holds the ball that is to be kicked
  Object Bg;
};

}  // namespace gloop
