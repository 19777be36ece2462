#pragma once

// Each of the floral scene's masks acts on one sorting order, so that they keep out of each other's
// way. A bowl's back and front lie just around its contents.
namespace gloop::floral_order {

inline constexpr int kHopperPetals = -20;
inline constexpr int kPowder = 18;
inline constexpr int kBits = 23;

}  // namespace gloop::floral_order
