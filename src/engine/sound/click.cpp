/*
 * Plays every click as a one-shot on a single speaker object, so quick clicks overlap. The speaker
 * is made at the first click, and again if it has gone.
 */
#include "engine/sound/click.h"

#include "engine/core/prop.h"
#include "engine/core/scene.h"
#include "engine/sound/audio_source.h"

namespace gloop {

void play_click() {
  struct Speaker {
    Object object;
  };
  Object& speaker = run_state<Speaker>().object;
  if (!speaker) {
    speaker = spawn("Button sound").with<AudioSource>();
    speaker.keep_across_scenes();
  }
  speaker.audio().play_once(sfx("button"));
}

}  // namespace gloop
