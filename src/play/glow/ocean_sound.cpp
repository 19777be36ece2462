/*
 * A press picks the row whose tag the button bears, and that row's tap count decides between
 * starting and stopping its loop.
 */
#include "play/glow/ocean_sound.h"
#include "shell/music.h"

namespace gloop {
namespace {

constexpr float kMusicUnderLoops = 0.03f;

}  // namespace

void OceanSound::on_pointer_down() {
  const std::array counters{&A, &B, &C, &D};
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (object().tag() == kRows[i].tag) toggle(kRows[i], *counters[i]);
  }
  music().volume = kMusicUnderLoops;
}

void OceanSound::toggle(const Row& row, int& taps) {
  const auto silence = [](const Row& silenced) {
    find(silenced.source).audio().stop();
    find(silenced.marker).hide();
  };
  // After another button has taken over, the count here is still 1, so the next tap makes it 2 and
  // silences the row, and the one after starts it.
  if (++taps == 1) {
    std::ranges::for_each(kRows, silence);
    find(row.source).audio().play();
    find(row.marker).show();
  } else {
    silence(row);
    taps = 0;
  }
}

}  // namespace gloop
