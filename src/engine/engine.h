#pragma once

// Everything that scenes and their components commonly use.

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/prop.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/draw/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/motion/clip.h"
#include "engine/motion/tween_animation.h"
#include "engine/physics/collider.h"
#include "engine/services.h"
#include "engine/sound/audio_source.h"
