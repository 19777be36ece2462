#pragma once

// What the game asks of the device. Without a platform (in tests and in `drive`) all of it works in
// memory, and nothing leaves the process.

#include "engine/services/ads.h"
#include "engine/services/links.h"
#include "engine/services/preferences.h"
#include "engine/services/rating.h"
#include "engine/services/settings.h"
