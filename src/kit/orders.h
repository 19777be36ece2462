#pragma once

// The sorting orders of a table-top scene, from back to front.
namespace gloop::order {

inline constexpr int kBackdrop = -100;
inline constexpr int kTable = -50;  // cloths, boards, shadows
inline constexpr int kVesselBack = -30;
inline constexpr int kContents = -20;  // poured layers count up from here
inline constexpr int kMix = -5;
inline constexpr int kVesselFront = 2;
inline constexpr int kStream = 15;
inline constexpr int kItem = 20;
// Toppings and stamps count up without limit, so the rest lies far above.
inline constexpr int kPanel = 10000;
inline constexpr int kButton = 11000;
inline constexpr int kHint = 12000;
inline constexpr int kEffects = 13000;

}  // namespace gloop::order
