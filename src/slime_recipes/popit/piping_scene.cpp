// PopPiping: each colour is poured into a piping bag, and the four are tied into one.

#include "kit/kit.h"
#include "kit/watchers.h"
#include "shared/drag.h"
#include "slime_recipes/popit/piping.h"
#include "slime_recipes/popit/popit.h"

namespace gloop {
namespace {

constexpr Folder art = kPopitArt;
constexpr float kBundleX = -0.67f;
constexpr float kNozzleWaits = -5;  // below the view, until the bags are full

// A bowl pours over the back of its bag, and its stream ends behind the slime in there.
enum Order { kBagBack = 10, kBowlBack, kSlime, kBowlFront, kStream, kFilling, kBagFront };

// -1.5 to 1.5: the place of that colour in a row of the four.
float from_middle(int number) { return static_cast<float>(number) - 1.5f; }

// The opening: the empty bags hang on a line, seen from further off.
void add_washing_line() {
  const Prop line = spawn("MoveObj").at({0, 2.6f}).picture(art("line"), kBagBack);
  for (int number = 0; number < kPopBowls; ++number) {
    line.spawn("Piping" + std::to_string(number + 1))
        .at({-2.7f * from_middle(number), 0})
        .scaled(1.15f)
        .picture(art("hanging_bag", kPopColours.at(number).palette), kBagFront)
        .clip(Clip(1.3f + 0.1f * from_middle(number)).looping().swing(Channel::PoseAngle, -5, 5));
  }
}

void add_bag(const std::string& digit, const std::string& palette) {
  const Prop bag = spawn("PipingNew" + digit).at({-8, -2}).picture(art("bag_back"), kBagBack);
  bag.spawn("filling").picture(art("bag_filling", palette), kFilling).masked(Masking::InsideMasks);
  bag.spawn("front").picture(art("bag_front", palette), kBagFront);
  bag.spawn("MaskNew" + digit).with<SpriteMask>(art("level"), kFilling, kFilling);
}

Prop add_bowl(const std::string& digit, const std::string& palette) {
  constexpr float kScale = 0.6f;
  const Prop bowl = spawn("SlimeBowl" + digit).at({9, -0.62f}).scaled(kScale);
  bowl.picture(art("bowl_back", palette), kBowlBack).touch_box().with<Shadow>().with<Drag>();
  bowl.spawn("front").picture(kProps("bowl_front", palette), kBowlFront);
  // It shrinks towards the lip over which it runs out.
  bowl.spawn("slime")
      .at({-1.3f, -0.4f})
      .spawn("portion")
      .at({1.3f, 0.3f})
      .picture(art("portion", palette), kSlime);
  const Prop stream = bowl.spawn("stream").turned(-PipingCol::kTilt).scaled(1 / kScale);
  stream.picture(art("bowl_stream", palette), kStream).hidden().add<Wobble>().strength = 0.3f;
  return bowl;
}

void add_bundle(PipingFill& scene) {
  const Prop nozzle =
      spawn("Nozzle").at({kBundleX, kNozzleWaits}).picture(art("nozzle"), order::kItem + 1);
  nozzle.spawn("saucer").at({0, -1.05f}).picture(art("saucer"), order::kTable);
  for (int number = 0; number < kPopBowls; ++number) {
    const float aside = from_middle(number);
    spawn("P" + std::to_string(number))
        .at({kBundleX + 0.42f * aside, 7})
        .turned(-13 * aside)
        .picture(art("filled_bag", kPopColours.at(number).palette), order::kItem);
  }

  const Prop band = spawn("plastic-rubber").at({8, -0.7f}).picture(art("band"), order::kItem + 2);
  make_button(band.clip(pulse()), scene.object(), "Rubber").get<TouchButton>().buttonPressedSound =
      sfx("rubber");
  hint_hand("hand1", {0.3f, -0.2f}).under(band);

  scene.Popfill = {art("bundle_loose"), art("bundle_pressed"), art("bundle_ready")};
  const Prop bundle = spawn("PipeIn").at({kBundleX, 0.05f}).picture(scene.Popfill[0], order::kItem);
  make_button(bundle, scene.object(), "PipePress").off<SpriteRenderer, TouchButton>();
  bundle.get<TouchButton>().buttonPressedSound = sfx("squeeze");
  hint_hand("hand", {kBundleX + 0.3f, 0.2f}).hidden();
}

}  // namespace

void build_pop_piping() {
  // The opening looks at the whole shop from further off: the backdrop grows just enough to fill
  // the wider view, so that nothing on its walls and shelves is cut at the sides.
  set_stage(art("icing_shop")).scaled(1.01f / PipingFill::kOpeningZoom);
  spawn("Woosh").sound(sfx("woosh"));
  spawn("LiquidSound").sound(sfx("pour_thick"));
  // A doily just under the bowl that waits on it, which goes once the last bowl has been poured.
  const Prop doily = spawn("Cloth").at({2.36f, 7}).picture(art("doily"), order::kTable);
  doily.add<Once>([] { return find("Nozzle").position().y > kNozzleWaits; },
                  [doily] { doily.move_y(-6, 1).ease(Ease::InBack); });

  PipingFill& scene = add_controller<PipingFill>();
  scene.cameraaa = camera().object();
  scene.cameraaa.set_position({0, 0, -10});
  camera().zoom = PipingFill::kOpeningZoom;
  add_washing_line();

  const Prop place = spawn("PourPlace").at({-2.74f, 0.3f}).trigger({2, 4}).with<PipingCol>();
  for (int number = 0; number < kPopBowls; ++number) {
    const std::string digit = std::to_string(number);
    add_bag(digit, kPopColours.at(number).palette);
    guide_to(add_bowl(digit, kPopColours.at(number).palette), place);
  }
  add_bundle(scene);
  // The opening's wider view reaches past the usual waiting place, so next waits further out.
  next_button("next", scene.object(), "Next").at({9, kNextWaits.y, kNextWaits.z});
}

}  // namespace gloop
