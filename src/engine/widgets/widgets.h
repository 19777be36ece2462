#pragma once

// Buttons, lists, sliders and text entry. An image is just a SpriteRenderer.

#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/plate.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget.h"
