/*
 * Turns each tap into one on-or-off flag that sets bloom, bulb picture and dark backdrop together.
 */
#include "play/glow/glow_button.h"

#include "play/glow/camera_bloom.h"

namespace gloop {

void Glowbtnscript::on_pointer_down() {
  const bool glows = ++A == 1;
  if (!glows) A = 0;
  Cam.get<CameraBloom>().set_enabled(glows);
  object().sprite().set(Bulbs[glows ? 0 : 1]);
  Black.set_active(glows);
}

}  // namespace gloop
