/*
 * Fills the bar and runs the blowing clip while A and B are both set, and puts everything back
 * when a button is let go. A full run ends in MixingStop::StopBubble(), which frees the bubble
 * from its rig, destroys the rig and brings in the end buttons.
 */
#include "slime_mixing/bubble/bubble_script.h"

#include "shared/end_button.h"
#include "shared/mixing_stop.h"
#include "shared/recipe_colours.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr RecipeColour kColours[] = {
    {&GameManager::CosmeticSLime, 9}, {&GameManager::ChoclateSlime, 7},
    {&GameManager::MermaidSlime, 0},  {&GameManager::CheckGli, 8},
    {&GameManager::CheckHalo, 4},     {&GameManager::FrozenCheck, 10}};

}  // namespace

BubbleScript::BubbleScript() {
  handle("BtnDown", &BubbleScript::BtnDown);
  handle("BtnDown1", &BubbleScript::BtnDown1);
  handle("Btn", &BubbleScript::Btn);
  handle("Btn1", &BubbleScript::Btn1);
  handle("Anistart", &BubbleScript::Anistart);
}

void BubbleScript::on_start() {
  const int colour = choose_slime_colour(kColours);
  find("BaseFlav").sprite().set(Basee.at(colour));
  find("Bubble").sprite().set(Bubblesss.at(colour));
}

void BubbleScript::on_frame() {
  if (A && B) blow();
  leave_on_back_key();
}

void BubbleScript::BtnDown() {
  A = true;
  Hand.hide();
}

void BubbleScript::BtnDown1() {
  B = true;
  Hand1.hide();
}

void BubbleScript::blow() {
  Hand.hide();
  Hand1.hide();
  Ani.clips().enable();
  // A step for each frame, whatever its length: 233 frames fill the bar, as 233 * 0.0043 is
  // 1.0019, which the next line caps at 1.
  fillamount += kFillPerFrame;
  Img.sprite().fill = std::min(fillamount, 1.0f);
  StretchSound.audio().play_if_silent();
}

void BubbleScript::Btn(int /*Select*/) {
  // Letting go of one button clears both, so both need a new press.
  A = B = false;
  Buble.fade_to(0, 0);
  Ani.clips().disable();
  StretchSound.audio().stop();
  Ani.clips().rewind();
  Hand.show();
  Hand1.show();
  fillamount = 0;
  Img.sprite().fill = 0;
  Fail.audio().play();
}

void BubbleScript::Btn1(int Select1) { obey_end_button(Select1); }

void MixingStop::StopBubble() {
  BubbleScript& blowing = find_component<BubbleScript>();
  // Cleared first, or on_frame() could go on to blow() with objects of the destroyed rig.
  blowing.A = blowing.B = false;
  // The index follows the order of spawning in build_bubble(): two pumps, the hoses, then the
  // bubble.
  object().child(3).set_parent(find("GameObject"));
  object().destroy();
  find("BubblePart").particles().play();
  find("Bubble").fade_to(0, 3);
  find("click_1").audio().play();
  find("Btns").move_x(17.99f, 1).ease(Ease::InOutBack);
  run_on_scene(Appreciation());
}

Sequence MixingStop::Appreciation() {
  co_await seconds(0.5f);
  zembra::amazing();
  zembra::particles_3();
}

}  // namespace gloop
