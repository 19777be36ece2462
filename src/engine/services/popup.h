#pragma once

#include <functional>
#include <string>

#include "engine/core/prop.h"

// The parts of what the ad and rating layers show. All of it lies over the scene's own canvas.
namespace gloop::popup {

inline constexpr Folder art{"services"};

inline constexpr int kBannerOrder = 30000;
inline constexpr int kVeilOrder = kBannerOrder + 10;
inline constexpr int kCardOrder = kVeilOrder + 1;

// A root in view units that lasts across scene changes.
Prop spawn_layer(std::string name);
// Such a root with a veil that dims the scene and swallows its presses.
Prop spawn_veiled_layer(std::string name);
// Shows the picture as large as fits into `room`, centred on the parent, and gives its size.
Vec2 add_fitted_picture(const Prop& parent, Sprite picture, Vec2 room, int order);
void add_cross(const Prop& parent, Vec2 position, int order, std::function<void()> close);

}  // namespace gloop::popup
