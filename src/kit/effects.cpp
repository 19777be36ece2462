/*
 * Defines the particle styles that scenes share, and spawns the named objects that hold the common
 * sounds and celebrations. The style functions only return descriptions; nothing shows until one
 * is passed to emits(). add_effects() uses some of them itself and leaves its emitters waiting to
 * be played, while emit_from_start() marks an emitter to begin with its object. Sounds sit under
 * ordinary scene objects, but the celebrations sit under the overlay.
 */
#include "kit/effects.h"

#include "kit/orders.h"
#include "kit/stage.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

// Pairs the name of the spawned object with the name of its recording in the voice folder; the two
// are spelled differently.
struct PraiseVoice {
  const char* object;
  const char* sound;
};

constexpr PraiseVoice kVoices[] = {
    {"Amazing", "amazing"},     {"Fantastic", "fantastic"},
    {"Great job", "great_job"}, {"Nice work", "nice_work"},
    {"Very good", "very_good"}, {"Outstanding", "outstanding"},
    {"Splendid", "splendid"},   {"Amazing you did it", "amazing_you_did_it"},
};

ParticleStyle confetti_rain() {
  return {.pictures = {kFx("confetti"), kFx("streamer"), kFx("dot")},
          .colors = candy_colors(),
          .burst = 25,
          .rate = 70,
          .duration = 0.9f,
          .life = {1.8f, 2.4f},
          .speed = {1, 3.5f},
          .direction = -90,
          .spread = 70,
          .area = {9.6f, 0.3f},
          .gravity = 3,
          .drag = 1,
          .size = {0.7f, 1.2f},
          .spin = {-400, 400}};
}

// One burst and no rate. The high starting speed works against strong gravity, so the pieces rise
// and then fall back.
ParticleStyle star_fountain() {
  return {.pictures = {kFx("star"), kFx("heart"), kFx("star")},
          .colors = candy_colors(),
          .burst = 34,
          .life = {1.1f, 1.6f},
          .speed = {6, 12},
          .spread = 75,
          .area = {3, 0},
          .gravity = 9,
          .drag = 0.6f,
          .size = {0.7f, 1.3f},
          .spin = {-250, 250}};
}

// Starts from the endless twinkles() and switches looping off, so that the celebration ends by
// itself. Whatever isn't set here, such as the lifetimes and the spin, follows changes made there.
ParticleStyle passing_twinkles() {
  ParticleStyle style = twinkles({8, 5}, rgb(0xfff3a8));
  style.colors.push_back(kWhite);
  style.burst = 8;
  style.rate = 24;
  style.loop = false;
  style.size = {1, 2};
  return style;
}

}  // namespace

// The shared palette for confetti and stars; a change here recolours both celebrations.
std::vector<Color> candy_colors() {
  return {rgb(0xff6fb7), rgb(0xffd23f), rgb(0x45c2ff), rgb(0x74dd55), rgb(0xa684ff), rgb(0xff9a3d)};
}

// A single burst whose strong drag brakes the quick start, while the pieces shrink to 0.3.
ParticleStyle sparkle_burst() {
  return {.pictures = {kFx("sparkle"), kFx("star")},
          .colors = {kWhite, rgb(0xffe066), rgb(0xffb3d9)},
          .burst = 14,
          .duration = 0.5f,
          .life = {0.4f, 0.7f},
          .speed = {3, 5.5f},
          .drag = 4,
          .size = {0.6f, 1},
          .end_size = 0.3f,
          .spin = {-200, 200}};
}

// Has a rate but no burst, so an area fills gradually. Pieces barely move and shrink as they go.
ParticleStyle twinkles(Vec2 area, Color color) {
  return {.pictures = {kFx("sparkle")},
          .colors = {color},
          .rate = 10,
          .loop = true,
          .life = {0.5f, 0.9f},
          .speed = {0.05f, 0.3f},
          .area = area,
          .size = {0.5f, 1.1f},
          .end_size = 0.2f,
          .spin = {30, 90}};
}

// Unlike the twinkles, bubbles end larger than they begin: from at most 0.8 up to 1.4.
ParticleStyle stir_bubbles(Vec2 area, Color color) {
  return {.pictures = {kFx("bubble")},
          .colors = {color},
          .rate = 9,
          .loop = true,
          .life = {0.6f, 1.1f},
          .speed = {0.4f, 1.1f},
          .spread = 60,
          .area = area,
          .size = {0.35f, 0.8f},
          .end_size = 1.4f};
}

ParticleStyle puffs(Vec2 area, Color color) {
  // The colour's own alpha is scaled rather than replaced: 0.5 becomes 0.35, so a caller can still
  // ask for fainter puffs.
  return {.pictures = {kFx("puff")},
          .colors = {color.with_alpha(color.a * 0.7f)},
          .rate = 7,
          .loop = true,
          .life = {0.9f, 1.5f},
          .speed = {0.5f, 1},
          .spread = 40,
          .area = area,
          .size = {0.5f, 0.9f},
          .end_size = 2,
          .spin = {-40, 40},
          .fade = 0.8f};
}

// Thrown once over a wide spread, then pulled down by strong gravity. The caller's list is the
// whole palette, with no colour added.
ParticleStyle crumbs(std::vector<Color> colors) {
  return {.pictures = {kFx("dot"), kFx("confetti")},
          .colors = std::move(colors),
          .burst = 12,
          .duration = 0.5f,
          .life = {0.4f, 0.7f},
          .speed = {1.5f, 3.5f},
          .spread = 150,
          .gravity = 10,
          .size = {0.35f, 0.8f},
          .spin = {-300, 300}};
}

// Hands back the prop, not the particles, so that calls can go on being chained.
Prop emit_from_start(const Prop& prop, ParticleStyle style, int order) {
  prop.emits(std::move(style), order).particles().play_on_start = true;
  return prop;
}

// The names given here are the handles by which these objects are found and played, so renaming
// one breaks its callers.
void add_effects() {
  const Prop effects = spawn("Effects");
  effects.spawn("Hit_03").emits(sparkle_burst(), order::kEffects);
  effects.spawn("particle_1").sound(sfx("celebrate_1"));
  effects.spawn("particles_3").sound(sfx("celebrate_2"));
  effects.spawn("Touch sounds").with<AudioSource>().audio().volume = 0.5f;
  // Names count from index 0 but recordings from 1, so the first name gets click_1. A name added
  // to kClicks needs a recording with the next number.
  for (std::size_t i = 0; i < zembra::kClicks.size(); ++i) {
    effects.spawn(std::string(zembra::kClicks[i])).sound(sfx("click_" + std::to_string(i + 1)));
  }
  const Prop voices = effects.spawn("Sounds");
  for (const PraiseVoice& voice : kVoices) {
    voices.spawn(voice.object).sound(Folder{"voice"}.sound(voice.sound));
  }

  // Celebrations fill the view, wherever the camera is.
  const Prop view = overlay();
  view.spawn("particles_set_1").at({0, 3.4f}).emits(confetti_rain(), order::kEffects);
  view.spawn("particles_set_2").at({0, -3.4f}).emits(star_fountain(), order::kEffects);
  view.spawn("last_2 (1)").emits(passing_twinkles(), order::kEffects);
}

}  // namespace gloop
