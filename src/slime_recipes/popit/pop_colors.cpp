/*
 * Moves the colour step on by looking at two sets of flags in each frame. Once the four pours are
 * marked, the bowls open for kneading. Once pop_bowl_kneaded has marked the four bowls, the next
 * button comes.
 */
#include "slime_recipes/popit/pop_colors.h"

#include "shared/mixing_stop.h"
#include "shared/steps.h"
#include "shell/navigation.h"
#include "shell/zembra.h"
#include "slime_recipes/popit/popit.h"

namespace gloop {

void open_pop_bowls() {
  for (int bowl = 0; bowl < kPopBowls; ++bowl) find("bowl", bowl).collider().enable();
}

void PopColors::on_frame() {
  if (AA && B && C && D) begin_kneading();
  if (NewA && NewB && NewC && NewD) finish();
  leave_on_back_key();
}

void PopColors::begin_kneading() {
  constexpr float kLastPour = 3;  // seconds
  log("HandSlime");
  find("HandSlime").move_y(1.36f, 1).ease(Ease::Linear).delay(kLastPour);
  open_pop_bowls();
  // Lowered at once, or on_frame would start all this again in the next frame.
  AA = B = C = D = false;
  camera().object().move_x(-0.4f, 1).ease(Ease::Linear).delay(kLastPour);
  run(zoom_in());
}

Sequence PopColors::zoom_in() {
  co_await seconds(2.5f);
  co_await zoom_in_steps(camera().object(), 0.01f, 7, 0.1f);
}

void PopColors::finish() {
  log("HandSlime");
  find("MixSound").audio().pause();
  find("HandSlime").destroy();
  zembra::particles_1();
  zembra::fantastic();
  slide_in("next", 3.6f, Ease::InOutBack);
  // Keeps finish from running again, when HandSlime is already gone.
  NewA = NewB = NewC = NewD = false;
}

void MixingStop::pop_bowl_kneaded(int bowl) {
  const PopColour& colour = kPopColours.at(bowl);
  // Bowl 2, for one, is Green: this finds "GreenAni", and its piece hops to x -1.4.
  const Object mix = find(colour.name + "Ani");
  PopColors& scene = find_component<PopColors>();
  scene.kneaded(bowl) = true;
  zembra::hit(mix);

  const Object piece = scene.PopJump.at(bowl);
  piece.activate();
  hop_to(piece, {colour.bowl_x, 0.62f});
  piece.punch_rotation({0, 0, 360}, 1, 3).ease(Ease::Linear);
  piece.destroy_after(1);

  praise();
  find("bowl", bowl).collider().disable();
  stop_look(mix);
}

}  // namespace gloop
