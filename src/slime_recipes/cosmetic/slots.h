#pragma once

#include <array>

#include "slime_recipes/cosmetic/cosmetic_slime_script.h"

namespace gloop {

enum CosmeticColour { kPurple, kRed, kYellow, kBlue };

// All that differs between the four colours of the cosmetic slime.
struct CosmeticSlot {
  struct Item {
    const char* tag;
    Vec2 lands_at;
  };
  using Script = CosmeticSlimeScript;

  const char* colour;
  Item lipstick;
  Item polish;
  Item kit;
  float tilt;  // of the lipstick and the polish: their tops point to the middle of the bowl
  const char* tool_tag;
  const char* tip_tag;
  const char* grain_tag;
  float alpha_step;  // of the powder on the slime, for each grain
  int Script::*scratches;
  bool Script::*kit_done;
  bool Script::*polish_done;
};

// clang-format off
inline constexpr std::array<CosmeticSlot, 4> kCosmeticSlots{{
    {"purple", {"PurpleL", {-1.01f, 0.96f}}, {"PurpleN", {-1.01f, 0.96f}}, {"PurpleK", {-0.44f, 1.21f}},
     -101.28f, "U5", "Tool", "U0", 0.01f,
     &CosmeticSlimeScript::A, &CosmeticSlimeScript::EE, &CosmeticSlimeScript::JJ},
    {"red", {"RedL", {2.18f, 0.77f}}, {"RedN", {2.18f, 0.77f}}, {"RedK", {1.14f, 1.11f}},
     101.28f, "U6", "Tool1", "U1", 0.005f,
     &CosmeticSlimeScript::B, &CosmeticSlimeScript::FF, &CosmeticSlimeScript::II},
    {"yellow", {"YellowL", {-1.4f, -0.67f}}, {"YellowN", {-0.95f, -0.67f}}, {"YellowK", {-0.48f, -0.58f}},
     -101.28f, "U7", "Tool2", "U2", 0.005f,
     &CosmeticSlimeScript::C, &CosmeticSlimeScript::GG, &CosmeticSlimeScript::KK},
    {"blue", {"BlueL", {2.18f, -0.72f}}, {"BlueN", {2.05f, -0.72f}}, {"BlueK", {1.2f, -0.69f}},
     101.28f, "U8", "Tool3", "U3", 0.005f,
     &CosmeticSlimeScript::D, &CosmeticSlimeScript::HH, &CosmeticSlimeScript::LL},
}};
// clang-format on

}  // namespace gloop
