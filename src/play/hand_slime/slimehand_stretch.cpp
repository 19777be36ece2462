/*
 * Plays the scene in one of two ways, depending on a flag in the game manager. Btn stores the
 * chosen number, raises the flag and loads another scene; an on_start that finds the flag raised
 * pours the stored slime instead of scrolling the list. The pour is a chain of callbacks: the hop
 * in bring_jar ends in JarDone, and the jar's leaving there calls jarBahir.
 */
#include "play/hand_slime/slimehand_stretch.h"

#include "engine/widgets/scroll_view.h"
#include "shared/end_button.h"
#include "shared/steps.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr int kPressMixing = 24;

}  // namespace

SlimehandStretch::SlimehandStretch() {
  handle("Btn", &SlimehandStretch::Btn);
  handle("BtnA", &SlimehandStretch::BtnA);
  handle("Ho", &SlimehandStretch::Ho);
}

void SlimehandStretch::on_start() {
  // Reading the flag also lowers it, so one choice pours once.
  if (std::exchange(game().SceneShuffle, false)) {
    bring_jar(game().HandActivityNumber);
  } else {
    run(auto_scroll(find("PANEL"), {0, 1}, {1, 0}, 2));
  }
}

void SlimehandStretch::on_frame() { leave_on_back_key(); }

void SlimehandStretch::Btn(int slime) {
  game().HandActivityNumber = slime;
  game().SceneShuffle = true;
  load_scene(slime == kPressedSlime ? kPressMixing : scene_index() + 1);
  zembra::click();
}

void SlimehandStretch::BtnA(int button) {
  if (button == kEndStore) log("Any other platform");
  if (button != kEndReplay) return obey_end_button(button);
  game().SceneShuffle = false;
  game().HandActivityBool = false;
  load_scene(kHandSlimeChooser);
}

void SlimehandStretch::Ho() { go_home(); }

void SlimehandStretch::bring_jar(int slime) {
  Glowwwww.activate();
  find("TextSlime").destroy();
  // The number indexes four lists, and at() throws if one is too short.
  find("Slime").sprite().set(SlimeIn.at(slime));
  find("Text").sprite().set(SlimeText.at(slime));
  find("SlimeDown").sprite().set(SlimeDownnnn.at(slime));
  find("SlimeLong").sprite().set(SlimeLongg.at(slime));

  const Object jar = find("jar");
  jar.move_x(3.46f, 1).ease(Ease::InOutBack);
  find("Canvas").destroy();
  // The hop and the turn wait out the one-second slide above, then start together.
  hop_to(jar, {1.56f, 0.32f}).delay(1).on_complete(this, &SlimehandStretch::JarDone);
  jar.turn_to(71.19f, 1).delay(1).ease(Ease::InOutBack);
  for (const char* part : {"SlimeDown", "SlimeLong"}) {
    find(part).get<Fire>().set_enabled(slime == kBurningSlime);
  }
}

void SlimehandStretch::JarDone() {
  find("SlimeDown").scale_to({0.6305573f, 0.6305573f}, 3).ease(Ease::Linear).delay(1);
  find("Mask").move_local_to(kMaskEnd, 3).ease(Ease::Linear);
  find("Cap").hide();
  play_stream(find("P", game().HandActivityNumber));
  // The heap is done after 1 + 3 = 4 seconds and the mask after 3, both before the jar leaves at
  // 5.
  send_out(find("jar")).delay(5).on_start(this, &SlimehandStretch::jarBahir);
}

void SlimehandStretch::jarBahir() {
  zembra::particles_2();
  zembra::amazing();
  hath.activate();
  find("Btns").move_x(10.45f, 1).delay(5);
}

}  // namespace gloop
