/*
 * Gives draggable items their behaviour by name or tag. A name in the tool table makes the item a
 * tool with limits, which works its mix while it moves and rests when it is held still or let go.
 * Whole biscuits are told by their tags, and are raised above the others and given a marker during
 * the drag. The first working frame of a tool also sets a flag on its scene's controller and
 * clears away the ingredients that the mix replaces.
 */
#include "edible/drag_eadible.h"

#include "edible/candy_pot/sugar_mix.h"
#include "edible/fitting/biscuit_fitting.h"
#include "edible/hazelnut/spread.h"
#include "edible/pan/pan_script.h"
#include "edible/rolling/rolling.h"

namespace gloop {
namespace {

constexpr int kHeldBiscuitOrder = 13;
constexpr Rect kOverTheStove{-2.41f, -0.72f, -0.44f, 1.39f};

// Sets a controller's start flag. The first time, it clears away what the mix replaces.
bool begin(bool& started, const std::vector<Object>& ingredients = {}) {
  // The exchange returns the old flag, so the ingredients are cleared on the first call and later
  // calls change nothing.
  if (std::exchange(started, true)) return false;
  for (const Object& ingredient : ingredients) ingredient.deactivate();
  return true;
}

template <class Controller>
bool begin_stir() {
  Controller& scene = find_component<Controller>();
  return begin(scene.Ani, scene.Allobjs);
}

bool begin_colour_stir() {
  // Both stirs of the candy pot share one controller, so the second needs its own flag: Ani is
  // already set by then.
  SugarMixScript& scene = find_component<SugarMixScript>();
  return begin(scene.Ani1, scene.Colorobjs);
}

bool begin_rolling() { return begin(find_component<ColorOreo>().Ani); }

}  // namespace

struct DragEadible::Tool {
  std::string_view name;
  Rect limits;
  bool turns;       // the mix
  bool wobbles;     // likewise
  bool (*begin)();  // true on the first frame of the work
};

const DragEadible::Tool* DragEadible::tool() const {
  static constexpr Tool kTools[] = {
      {"Mixer", {-0.41f, -0.89f, 1.67f, 1.36f}, true, false, begin_stir<NutellaScene>},
      {"Mixer1", kOverTheStove, true, true, begin_stir<PanScript>},
      {"Mixer2", kOverTheStove, true, false, begin_stir<SugarMixScript>},
      {"Mixer3", kOverTheStove, true, false, begin_colour_stir},
      {"Bottle", {0, -0.98f, 0.1f, 1.09f}, false, true, begin_rolling},
  };
  // Items that are not in the table give null, and so get no limits and no stirring.
  const Tool* found = std::ranges::find(kTools, object().name(), &Tool::name);
  return found != std::end(kTools) ? found : nullptr;
}

std::optional<int> whole_biscuit_number(const Object& object) {
  // The position in the tag list is the number. The first biscuit gives 0, so callers test whether
  // there is a value, not the value itself.
  const auto found = std::ranges::find(kWholeBiscuitTags, object.tag());
  if (found == kWholeBiscuitTags.end()) return std::nullopt;
  return static_cast<int>(found - kWholeBiscuitTags.begin());
}

void DragEadible::picked_up() {
  if (whole_biscuit_number(object())) {
    object().sprite().order = kHeldBiscuitOrder;
    Oreo.activate();
  }
  if (const Fit* fit = fit_of(object())) find(fit->biscuit).clips().enable();
}

std::optional<Rect> DragEadible::limits() const {
  // An empty result means that the item has no limits of its own.
  const Tool* held = tool();
  return held != nullptr ? std::optional(held->limits) : std::nullopt;
}

void DragEadible::dragged() {
  // A tool that is held but has not moved rests, so sound and progress bar stop with the hand.
  if (const Tool* held = tool()) object().take_changed() ? work(*held) : rest(*held);
}

void DragEadible::let_go() {
  go_back();
  // Releasing ends the drag without another still frame, so the work is halted here as well.
  if (const Tool* held = tool()) rest(*held);
  if (const std::optional<int> number = whole_biscuit_number(object())) {
    object().sprite().order = kFirstBiscuitOrder + *number;
    Oreo.deactivate();
  }
}

void DragEadible::work(const Tool& tool) {
  MixingSound.audio().play_if_silent();
  find("Tp1").particles().play_if_idle();
  // True on one frame only, when the mix takes the place of its ingredients. The lines around it
  // run on each frame of movement.
  if (tool.begin()) Fani.show();
  Fani.clips().enable();
  if (tool.wobbles) Fani.get<Wobble>().enable();
  if (tool.turns) turn_.advance(Fani, 3);
  run_bar(Bar);
}

void DragEadible::rest(const Tool& tool) const {
  // Only a tool that turns its mix has a turn to pause. The sound is paused too, and work starts
  // it again when it finds it silent.
  if (tool.turns) Fani.pause_tweens();
  stop_look(Fani);
  MixingSound.audio().pause();
  hold_bar(Bar);
  find("Tp1").particles().stop();
}

}  // namespace gloop
