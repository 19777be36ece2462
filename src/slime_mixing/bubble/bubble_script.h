#pragma once

#include "engine/engine.h"

namespace gloop {

// Blows a slime bubble for as long as both buttons are held. Letting go too early starts it over;
// the end of the blowing clip sends MixingStop's "StopBubble".
class BubbleScript : public Component {
 public:
  static constexpr float kFillPerFrame = 0.0043f;

  bool A = false;  // the first button is held
  bool B = false;  // the second button is held
  float fillamount = 0;
  Object Img;                            // the picture that shows fillamount
  std::vector<Sprite> Bubblesss, Basee;  // the bubble and the slime below it, by ColorVal
  Object Buble;
  Object Ani;  // plays the blowing clip
  Object StretchSound, Fail;
  Object Hand, Hand1;  // the hints on the two buttons

  BubbleScript();

  void BtnDown();
  void BtnDown1();
  void Btn(int Select);    // either button is let go
  void Btn1(int Select1);  // an end button
  void Anistart() {}

  void on_start() override;
  void on_frame() override;

 private:
  void blow();
};

}  // namespace gloop
