/*
 * Turns the magnets toward the finger, shows or hides the slime that clings to them, and passes on
 * the presses of the scene's buttons. Both LookAt components go through face_finger, which does
 * nothing while Magnetrotate is false. on_start clears that flag, so a value left from an earlier
 * visit turns no magnet.
 */
#include "slime_recipes/magnetic/magnet_slime.h"

#include "shared/end_button.h"
#include "shared/slime_collision.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

// Says whether the magnet has turned: the angle must lie strictly between the two.
bool face_finger(const Object& magnet, float lowest, float highest) {
  if (!game().Magnetrotate) return false;
  const Vec3 way = pointer_in_world() - magnet.position();
  // Taking 90 away makes straight up count as 0. A finger directly to the right gives 0 - 90 =
  // -90, which both windows refuse, so the magnet keeps its last angle.
  const float angle = degrees(std::atan2(way.y, way.x)) - 90;
  if (angle <= lowest || angle >= highest) return false;
  magnet.set_angle(angle);
  return true;
}

}  // namespace

void show_slime_on_magnets(bool first, bool second) {
  const MagnetSlime& play = find_component<MagnetSlime>();
  play.Slimesss[0].set_active(first);
  play.Slimesss[1].set_active(second);
}

void MagnetSlime::on_start() { game().Magnetrotate = game().MagnetRect = false; }

void MagnetSlime::on_frame() { leave_on_back_key(); }

void MagnetSlime::Btn(int Select) {
  if (Select == kEndStore) log("Any other platform");
  Select == kEndHome ? load_scene(kActivityHub) : obey_end_button(Select);
}

void LookAt2D::on_frame() {
  if (face_finger(object(), -61.38f, 40)) find("Magnet2").set_angle(object().angle());
}

void LookAt2D1::on_frame() { face_finger(object(), -23.13f, 49.31f); }

}  // namespace gloop
