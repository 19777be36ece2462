/*
 * Each frame moves a dragged jelly first, then presses the jelly under each finger. playingSound
 * ties the sounds to the presses: the loop starts with the first press that meets a jelly, and
 * runs until the last finger lifts, when the release sound follows, or until the game state leaves
 * GAME, when it does not.
 */
#include "play/anti_stress/raycaster.h"

#include <fmt/core.h>

#include "engine/widgets/slider.h"
#include "play/anti_stress/game_controller.h"
#include "play/anti_stress/jellyfier.h"

namespace gloop {

void Raycaster::on_start() {
  slimeSoundSlider.get<Slider>().changed.add(this, &Raycaster::ChangeSlimeVolume);
}

void Raycaster::ChangeSlimeVolume() {
  for (const Object& source : loopReleaseSounds) {
    source.audio().volume = slimeSoundSlider.get<Slider>().value();
  }
}

void Raycaster::on_frame() {
  DragDrop();
  if (GameController::gameState() != GameState::GAME) {
    loop_source().stop();
    playingSound = false;
  } else if (!input().touches().empty()) {
    for (const Touch& touch : input().touches()) press_at(touch.position);
  } else if (playingSound) {
    loop_source().stop();
    if (release_source().clip) release_source().play();
    playingSound = false;
  }
}

void Raycaster::press_at(Vec2 view) {
  const std::optional<RayHit> hit = raycast(view);
  Jellyfier* jelly = hit ? hit->object.try_get<Jellyfier>() : nullptr;
  if (jelly == nullptr) return;
  jelly->ApplyPressureToPoint(hit->point,
                              {pressure, targetElevation, followFactor, maxFollow, aoe, sum});
  // Without this check a held finger would call play() again each frame.
  if (!playingSound) loop_source().play();
  playingSound = true;
}

void Raycaster::DragDrop() {
  if (pointer().down) {
    target = ReturnClickedObject();
    const Jellyfier* jelly = target ? target.try_get<Jellyfier>() : nullptr;
    // A second finger ends the drag, which would else go on with whatever that finger landed on.
    isMouseDrag = jelly != nullptr && jelly->controllable;
    if (isMouseDrag) {
      const Vec3 position = target.position();
      log(fmt::format("target position :({:.1f}, {:.1f}, {:.1f})", position.x, position.y,
                      position.z));
      // Its z is the depth at which the pointer is later projected back into the world.
      screenPosition = camera().to_view(position);
      // Keeps the jelly from jumping to centre itself under the pointer when it is picked.
      offset = position - pointer_in_world(screenPosition.z);
    }
  }
  // A release wins over a move in the same frame, so the target stays where it was last put.
  if (pointer().up) {
    isMouseDrag = false;
  } else if (isMouseDrag) {
    target.set_position(pointer_in_world(screenPosition.z) + offset);
    // A body must not gather speed from gravity while it is held.
    if (Body* body = target.try_get<Body>()) body->velocity = {};
  }
}

}  // namespace gloop
