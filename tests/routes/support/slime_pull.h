#pragma once

// The plays that pull a slime up into a strand.

#include "routes/support/child.h"

namespace gloop {

// Dips a racket or a magnet into the table slime and draws a strand. The finger stays down.
void dip_and_lift(Child& child, const Thing& racket);
// Goes on from there until the strand snaps, and lets go.
void snap_strand(Child& child);
// Pulls a DragBounds2 as high as it goes. The finger stays down.
void pull_up(Child& child, const Thing& puller, const std::string& strand = "SlimeLong");

// These start in the activity hub, play their scene and come back.
void play_magnets(Child& child);
void play_watermelon_stretch(Child& child);

}  // namespace gloop
