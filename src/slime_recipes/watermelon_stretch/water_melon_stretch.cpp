/*
 * Closes in on the melon at the start, and leads back to the hub.
 */
#include "slime_recipes/watermelon_stretch/water_melon_stretch.h"

#include "shell/navigation.h"

namespace gloop {

Sequence WaterMelonStretch::Camerazoom() {
  Camera1.move_y(-1.02f, 1).ease(Ease::Linear);
  // Five steps add 0.5 to the zoom in half a second, while the move runs on.
  for (int i = 0; i < 5; ++i) {
    Camera1.get<Camera>().zoom += 0.1f;
    co_await seconds(0.1f);
  }
}

void WaterMelonStretch::Next() { load_scene(kActivityHub); }

void WaterMelonStretch::on_frame() { leave_on_back_key(kActivityHub); }

}  // namespace gloop
