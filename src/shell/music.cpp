#include "shell/music.h"

#include "shell/game_manager.h"

namespace gloop {
namespace {

bool music_is_off() { return game().SoundVal == 1; }

// Scenes set the music's volume as they please; the toggle has the last word.
class MuteWhileOff : public Component {
 public:
  void on_frame() override { object().audio().muted = music_is_off(); }
};

}  // namespace

AudioSource& music() { return find("BGS").audio(); }

void pause_music() {
  if (music().playing()) music().pause();
}

void spawn_music() {
  if (find("BGS")) return;
  spawn("BGS").looping_sound(Sound("music/theme")).with<BGDont>().with<MuteWhileOff>();
}

void Soundcontroller::Soundmethod() {
  game().SoundVal = music_is_off() ? 0 : 1;
  apply();
}

void Soundcontroller::apply() {
  object().sprite().set(SoundsSP[music_is_off() ? 0 : 1]);
  music().volume = music_is_off() ? 0 : kHubMusicVolume;
}

}  // namespace gloop
