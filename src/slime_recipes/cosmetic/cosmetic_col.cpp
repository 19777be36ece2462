/*
 * Takes the items that touch the bowl and puts their colour into the slime. A trigger matches the
 * tag against kCosmeticSlots, and the slot found there indexes the lists and selects the flag to
 * set. Lipsticks only land here and get their knife, whose cuts CosmeticSlimeScript runs; polishes
 * pour at once; kits get a tool whose tip, a Kitcol, counts grains. Polishes and kits report
 * through flags that CosmeticSlimeScript polls.
 */
#include "slime_recipes/cosmetic/cosmetic_col.h"

#include "shared/drag_base.h"
#include "shared/steps.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr int kScratchesPerKit = 96;

void land(const Object& item, Vec2 place) {
  accept(item);
  item.set_parent({});
  hop_to(item, place, 0.5f);
}

}  // namespace

void put_away(const Object& tool, bool destroyed) {
  constexpr float kTime = 0.7f;
  constexpr float kOutOfSight = 7;
  tool.remove<DragBase>();
  tool.set_parent({});
  // A tool at x = -1 slides left to -7; one at exactly 0 goes right.
  tool.move_x(tool.position().x < 0 ? -kOutOfSight : kOutOfSight, kTime).ease(Ease::InQuad);
  if (destroyed) tool.destroy_after(kTime);
}

void CosmeticCol::on_trigger_enter(Object other) {
  find("HandIndi").hide();
  for (int slot = 0; slot < std::ssize(kCosmeticSlots); ++slot) {
    const CosmeticSlot& items = kCosmeticSlots[slot];
    if (other.tag() == items.lipstick.tag) run(lay_down_lipstick(other, slot));
    if (other.tag() == items.polish.tag) run(pour_polish(other, slot));
    if (other.tag() == items.kit.tag) run(lay_down_kit(other, slot));
  }
}

Sequence CosmeticCol::lay_down_lipstick(Object lipstick, int slot) {
  land(lipstick, kCosmeticSlots[slot].lipstick.lands_at);
  lipstick.turn_to(kCosmeticSlots[slot].tilt, 0.5f);
  co_await seconds(0.3f);

  Knifesss.at(slot).activate();
  cosmetic_scene().Hands.at(slot).activate();
}

Sequence CosmeticCol::pour_polish(Object polish, int slot) {
  land(polish, kCosmeticSlots[slot].polish.lands_at);
  polish.turn_to(kCosmeticSlots[slot].tilt, 0.5f);
  co_await seconds(0.5f);

  polish.child(0).hide();
  play_stream(polish.child(1));
  NailPoslishLayer.at(slot).fade_to(1, 3).delay(0.5f);
  co_await seconds(2);

  CosmeticSlimeScript& scene = cosmetic_scene();
  polish.child(1).audio().pause();
  scene.Layers.at(slot).fade_to(0.3f, 2);
  NailPoslishLayer.at(slot).fade_to(0.4f, 3).delay(0.5f);
  polish.destroy();
  // A pointer to member from the table: purple sets JJ but red sets II, so the slot number does
  // not follow the order of the letters.
  scene.*kCosmeticSlots[slot].polish_done = true;
  if (slot != kPurple) log("True");
  praise();
}

Sequence CosmeticCol::lay_down_kit(Object kit, int slot) {
  land(kit, kCosmeticSlots[slot].kit.lands_at);
  co_await seconds(0.5f);
  KitTool.at(slot).activate();
}

void Kitcol::on_trigger_enter(Object other) {
  for (int slot = 0; slot < std::ssize(kCosmeticSlots); ++slot) {
    const CosmeticSlot& tags = kCosmeticSlots[slot];
    // Both tags must come from one slot, so a purple tip ("Tool") leaves red grains ("U1") alone.
    if (object().tag() == tags.tip_tag && other.tag() == tags.grain_tag) scratch(other, slot);
  }
}

void Kitcol::scratch(const Object& grain, int slot) const {
  CosmeticSlimeScript& scene = cosmetic_scene();
  const CosmeticSlot& kit = kCosmeticSlots[slot];
  ScratchSound.audio().play_if_silent();
  // Scratches 1 to 95 each remove a grain and add one alpha step, which takes purple to about 0.95
  // and the others to about 0.475. The 96th ends the kit, and the grains left go with it.
  if (++(scene.*kit.scratches) < kScratchesPerKit) {
    Allpart.at(slot).particles().play_if_idle();
    SpriteRenderer& powder = scene.KitLayers.at(slot).sprite();
    if (powder.alpha() < 1) powder.color = kWhite.with_alpha(powder.alpha() + kit.alpha_step);
    grain.destroy();
    return;
  }
  scene.*kit.kit_done = true;
  if (slot == kPurple) log("True");
  ScratchSound.audio().pause();
  object().deactivate();  // the tip: its kit is done
  // The tool is a child of the kit, so it is detached here before the kit is destroyed, or it
  // would vanish too instead of sliding out.
  put_away(object().parent());
  // At once, or every other grain under the tip would add a voice of its own to the praise.
  if (scene.kits.at(slot)) scene.kits[slot].deactivate();
  scene.kits[slot].destroy();
  praise();
}

}  // namespace gloop
