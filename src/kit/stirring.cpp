/*
 * Builds the stirring of a vessel's contents: a clip that turns and heaves the mix and ends with
 * an event, streaks that fade along with it, and bars that show progress. The mix and the timed
 * bar are made with their clips off, so stirring begins when other code switches them on.
 * ClipGauge needs no timing of its own, as it reads the progress of the mix's clip in each frame.
 */
#include "kit/stirring.h"

#include "kit/stage.h"
#include "shared/mixing_stop.h"

namespace gloop {
namespace {

class ClipGauge : public Component {
 public:
  ClipGauge(Object mix, Object bar) : mix_(mix), bar_(bar) {}

  void on_frame() override {
    // A mix that is gone or has no clips counts as 0, which hides the bar.
    const float progress = mix_ && mix_.has<ClipPlayer>() ? mix_.clips().progress() : 0;
    bar_.set_active(progress > 0 && progress < 1);
    bar_.child("fill").sprite().fill = progress;
  }

 private:
  Object mix_;
  Object bar_;
};

}  // namespace

Clip stir_clip(std::string end_event, float time) {
  // Rounded down to whole heaves: 3 s gives 4, and less than 0.67 s gives none.
  const int heaves = static_cast<int>(time * 1.5f);
  return Clip(time)
      .track(Channel::PoseAngle, {{0, 0}, {time, 720}}, Ease::Linear)
      .swing(Channel::PoseScaleX, 1, 0.95f, heaves)
      .swing(Channel::PoseScaleY, 1, 1.03f, heaves)
      .event(time, std::move(end_event));
}

Clip stirring_away(const Prop& streaks, Clip stir, float time) {
  // Streaks stay invisible until the clip runs. They turn 860 degrees to the mix's 720, and are
  // gone after 80% of the time.
  return stir.on(streaks.faded(0))
      .track(Channel::Alpha, {{0, 0.85f}, {time * 0.8f, 0}})
      .track(Channel::PoseAngle, {{0, 40}, {time, 900}}, Ease::Linear);
}

Prop add_mix(const Prop& vessel, std::string name, Sprite picture, Clip clip, Vec2 at,
             float squash) {
  // The squash sits on a parent of its own, so that the mix turns within a flattened surface
  // instead of a flattened picture turning.
  return vessel.spawn("surface")
      .at(at)
      .scaled(1, squash)
      .spawn(std::move(name))
      .picture(picture, order::kMix)
      .clip(std::move(clip))
      .with<Wobble>()
      .with<MixingStop>()
      .off<ClipPlayer, Wobble>();
}

Prop add_streaked_mix(const Prop& vessel, std::string name, Sprite picture, const Stir& stir) {
  // Made before the mix, whose clip has to refer to them, and moved under it afterwards.
  const Prop streaks = spawn("streaks").picture(
      stir.streaks ? stir.streaks : kProps("swirl", "white"), order::kMix + 1);
  const Clip clip = stirring_away(streaks, stir_clip(stir.end_event, stir.time), stir.time);
  const Prop mix = add_mix(vessel, std::move(name), picture, clip, stir.at, stir.squash);
  streaks.under(mix);
  return mix;
}

Prop empty_bar(std::string name, Vec2 at) {
  const Prop bar = spawn(std::move(name)).at(at).picture(kKit("bar"), order::kPanel);
  bar.spawn("fill").picture(kKit("bar_fill"), order::kPanel + 1).sprite().fill = 0;
  return bar;
}

Prop progress_bar(std::string name, Vec2 at, float time) {
  const Prop bar = empty_bar(std::move(name), at);
  return bar
      .clip(Clip(time)
                .looping()
                .on(bar.child("fill"))
                .track(Channel::Fill, {{0, 0}, {time, 1}}, Ease::Linear))
      .off<ClipPlayer>();
}

Prop progress_bar_of(const Object& mix, Vec2 at) {
  // The gauge is an object apart from its bar, since ClipGauge switches the bar off and must be
  // able to show it again.
  const Prop gauge = spawn("Gauge");
  return gauge.with<ClipGauge>(mix, empty_bar("Gauge bar", at).under(gauge).inactive());
}

}  // namespace gloop
