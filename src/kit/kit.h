#pragma once

// Everything that the function that builds a scene commonly uses.

#include "kit/buttons.h"
#include "kit/captions.h"
#include "kit/choice_list.h"
#include "kit/effects.h"
#include "kit/hints.h"
#include "kit/jiggle.h"
#include "kit/list_cues.h"
#include "kit/orders.h"
#include "kit/pouring.h"
#include "kit/shadow.h"
#include "kit/slime_looks.h"
#include "kit/stage.h"
#include "kit/stirring.h"
#include "kit/watchers.h"
