#pragma once

#include <vector>

#include "engine/engine.h"

namespace gloop {

// A toy is chosen and squeezed: slime oozes out and the score runs until the bar is full.
class SquishyToy : public Component {
 public:
  enum EndChoice { kHome = 1, kAgain = 2, kStore = 3 };

  SquishyToy();

  std::vector<Sprite> BeforeQuish, afterQuish;  // by toy number: at rest, and squeezed
  Object slime;                                 // the template of the ooze
  std::vector<Sprite> MouthSprites;             // its five looks
  Object CoinPrefab, CoinText;
  Object BarImage, BlackBar;  // the bar's filling, and its trough
  Object PanelToysss;         // the list of toys
  Object Toysscne, Toy;       // what shows the chosen toy, and what is pressed
  Object SlimeSound, Coins;   // these sound while it is squeezed
  Object Soundsss;            // the parent of the praise voices
  Object Buttons1;            // the end buttons

  int ToysNumber = 0;
  int RandomNumber = 0;  // the look of the ooze
  Object slime1;         // the ooze of the present squeeze
  float A = 0;           // its length, as a scale
  bool strt = false;     // the toy is held, and the bar is not yet full
  float BaraAmount = 0;  // the bar, 0 to 1

  // The score, which lasts between runs.
  static int ToyInt();
  static void set_ToyInt(int score);

  void SlectToys(int toy);
  void Down();
  void Up();
  void Up2() {}  // takes the place of Up() once the bar is full
  void Btn(int button);
  void on_start() override;
  void on_physics_step() override;

 private:
  void add_point();
  void jump_for_joy();
  void ToyDone();
  void stop_sounds() const;
};

// Every press, anywhere, squeezes "Toy" and draws "slime-1" out a little further.
class ToySquishScript : public Component {
 public:
  float A = 0;  // the slime's length, as a scale

  void on_frame() override;
};

}  // namespace gloop
