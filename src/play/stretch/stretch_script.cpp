/*
 * Picks the pictures for the two halves of the slime on start, by an index from the game state or
 * from the recipe's colours, and for a watermelon recipe swaps the hands for the rind parts.
 * HanddisableScript works apart from that and shows or hides its hands by its own press count.
 */
#include "play/stretch/stretch_script.h"

#include "shared/recipe_colours.h"
#include "shell/music.h"

namespace gloop {
namespace {

constexpr RecipeColour kColours[] = {
    {&GameManager::CosmeticSLime, 12}, {&GameManager::MagnetMain, 10},
    {&GameManager::ChoclateSlime, 9},  {&GameManager::MermaidSlime, 8},
    {&GameManager::CheckGli, 7},       {&GameManager::CheckHalo, 4},
    {&GameManager::FloralSlime, 10},   {&GameManager::FrozenCheck, 13},
    {&GameManager::WaterMelon, 11}};

// A hand is two pictures: the arm, and as its first child the fingers.
void set_hand_alpha(const Object& hand, float alpha) {
  hand.fade_to(alpha, 0);
  hand.child(0).fade_to(alpha, 0);
}

}  // namespace

void StretchScript::on_start() {
  if (game().HandActivityBool) {
    // The sides cross in this pair: MBMix1 takes its picture from MoreSlimeRight here, but from
    // Left in the other branch.
    find("MBMix1").sprite().set(MoreSlimeRight.at(game().HandActivityNumber));
    find("MBMix3").sprite().set(MoreSlimeLeft.at(game().HandActivityNumber));
  } else {
    const int colour = choose_slime_colour(kColours);
    if (game().WaterMelon) hold_by_the_rind();
    find("MBMix1").sprite().set(Left.at(colour));
    find("MBMix3").sprite().set(Right.at(colour));
  }
  pause_music();
}

void StretchScript::hold_by_the_rind() {
  set_hand_alpha(find("HandL1"), 0);
  set_hand_alpha(find("HandR2"), 0);
  for (const Object& part : WatermelonParts) part.activate();
  find("HandBtn").destroy();
}

void HanddisableScript::on_pointer_down() {
  // The first press makes A 1 and shows the hands; the second makes it 2, hides them and sets it
  // back to 0.
  const bool show = ++A == 1;
  for (const Object& hand : Hands) set_hand_alpha(hand, show ? 1 : 0);
  object().sprite().set(Handicon[show ? 0 : 1]);
  if (show) {
    log("A");
  } else {
    A = 0;
  }
}

}  // namespace gloop
