#pragma once

// The small moves of which the recipes' steps are made.

#include "engine/engine.h"

namespace gloop {

// Takes a dragged item out of the child's hand, with a spark and a click.
void accept(const Object& item);
// A drop zone takes no more.
void close_drop_zone(const Object& zone);
// One linear hop to a point.
Tween hop_to(const Object& item, Vec3 point, float height = 1, float time = 0.5f);
// Turns with a little swing back at both ends, as everything does that is tipped to pour.
Tween tilt_to(const Object& item, float angle, float time = 1);
// The two ways in which a pour opens. With either, the item is ready to pour a second later.
void hop_and_tilt(const Object& item, Vec3 point, float angle, float height = 1,
                  float hop_time = 0.5f);
void hop_then_tilt(const Object& item, Vec3 point, float angle, float height = 1);
// Out of the view to the right.
Tween send_out(const Object& item, float x = 8, float time = 1, Ease ease = Ease::InOutBack);
// Slides the button of that name in along x, in a second.
Tween slide_in(std::string_view button, float x, Ease ease = Ease::OutQuad);
// Switches on the sprite and the box collider of a button that was there all along.
void reveal(const Object& button);
// Switches on the box collider and the bobbing clip of the item whose turn it is.
void wake(const Object& item);
// The particles and the sound of a spout.
void play_stream(const Object& stream);
// A poured layer spreads to its full size.
Tween grow(const Object& layer, float time = 3);
// One linear swell of `amount` in x and y, over a second.
Tween bounce(const Object& object, float amount, float elasticity = 1);
// One linear swing of `angle` degrees and back.
Tween wiggle(const Object& object, float angle, float time = 1);

// Changes the zoom of the camera on `eye` by `step`, `count` times, with a pause before each.
Sequence zoom_in_steps(Object eye, float step, int count, float pause);

// The look of a mix that is being stirred: its clip and its wobble.
void start_look(const Object& mix);
void stop_look(const Object& mix);
// Holds a mix where it is: its turn, its clip and its wobble.
void hold_mix(const Object& mix);
// The same, and lets it drift back upright.
void settle_mix(const Object& mix);
// A progress bar, which may be unset, shows and runs; or waits.
void run_bar(const Object& bar);
void hold_bar(const Object& bar);

// Turns a mix one degree further with every stirring frame, and never back.
class MixTurn {
 public:
  Tween advance(const Object& mix, float time) {
    return mix.turn_to(static_cast<float>(++A), time);
  }

 private:
  int A = 0;  // stirring frames so far, and so the angle that the mix is heading for
};

}  // namespace gloop
