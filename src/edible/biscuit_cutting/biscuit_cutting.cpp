/*
 * Takes sandwich biscuits apart through a chain of trigger handlers, in which one step switches on
 * the touch boxes and hint hands that the next one needs. Opening the pack fills the bowl, a
 * biscuit dropped on the plate is swapped for a stack of layers, and tap, knife and parts bowl
 * then strip that stack from the top down. The handlers share the controller's OreoNumber as the
 * index into their lists, so it moves on only after the bottom has been stored.
 */
#include "edible/biscuit_cutting/biscuit_cutting.h"

#include "edible/drag_eadible.h"
#include "shell/zembra.h"
#include "shell/zembra_ads.h"

namespace gloop {
namespace {

OreoCut& scene() { return find_component<OreoCut>(); }
// Throws std::out_of_range once the last biscuit is done and OreoNumber equals the size of the
// list.
Object current(const std::vector<Object>& list) { return list.at(scene().OreoNumber); }

void allow_picking(const std::vector<Object>& biscuits, bool allowed) {
  for (const Object& biscuit : biscuits) {
    // The list keeps its entries after OreoPlace destroys a biscuit, so each handle is tested
    // before its collider is used.
    if (biscuit) biscuit.collider().set_enabled(allowed);
  }
}

void accept_part(const Object& part) {
  find("Hand3").hide();
  zembra::hit(part);
  find("click-1").audio().play();
  take(part);
}

void show_in_parts_bowl(const Object& part) {
  play_stream(find("Star"));
  part.show();
  wiggle(part, 180);
}

}  // namespace

OreoCut::OreoCut() {
  handle("Kainchi", &OreoCut::Kainchi);
  handle("OreoBtn", &OreoCut::OreoBtn);
}

void OreoCut::on_start() { ZembraAds::Hide_Banner(); }

Sequence OreoCut::Kainchi() {
  co_await cut_open(Orea, "ScisorSound", 8.202f);
  Orea.child(0).particles().play();
  co_await seconds(1.3f);

  for (const Object& biscuit : OreaIn) {
    biscuit.show();
    wiggle(biscuit, 10);
    zembra::hit(biscuit);
    find("OreaHit").audio().play();
    co_await seconds(0.5f);
  }
  zembra::splendid();
  discard(Orea);
  co_await seconds(1);

  close_drop_zone(MainBowl);
  find("Hand1").show();
  allow_picking(OreoBowl, true);
}

Sequence OreoCut::OreoBtn() {
  const Object top = current(OreoUperLayer);
  find("Hand2").hide();
  zembra::but_off(top);
  wiggle(top, 360, 2);
  co_await seconds(2);

  find("Hand3").show();
  MainBowl1.move_x(kPartsBowlX, 1).ease(Ease::OutBack);
  hand_out<DragEadible>(top);
}

void OreoCollision::on_trigger_enter(Object item) {
  if (item.name() == "OreaPack") run(await_scissors(item, {0.66f, 1.46f}, Kainchi, {-1, 0.51f}));
}

void OreoPlace::on_trigger_enter(Object item) {
  if (!whole_biscuit_number(item)) return;
  current(scene().OreoSurface).activate();
  item.destroy();
  find("Hand1").hide();
  find("Hand2").show();
  zembra::hit(Oreo);
  find("click-1").audio().play();
  // No other biscuit can be picked until take_bottom allows it, which keeps OreoNumber tied to the
  // stack on the plate.
  allow_picking(AllOreos, false);
  Oreo.deactivate();
}

void OreoUoerCol::on_trigger_enter(Object part) {
  if (part.tag() == "U0") run(take_top(part));
  if (part.tag() == "U2") run(take_bottom(part));
}

Sequence OreoUoerCol::take_top(Object top) {
  accept_part(top);
  top.move_local_to({0.43f, 3.12f}, 0.5f).ease(Ease::Linear);
  co_await seconds(1);

  show_in_parts_bowl(current(Uperlayers));
  Knife.move_to(kKnifeReady, 1).ease(Ease::Linear);
  hand_out<DragEadible>(Knife);
  current(CenterLayers).collider().enable();
  find("Hand4").show();
  top.destroy();
}

Sequence OreoUoerCol::take_bottom(Object bottom) {
  accept_part(bottom);
  bottom.move_to({2.46f, 2.23f}, 0.5f).ease(Ease::Linear);
  co_await seconds(1);

  // A biscuit left the bowl when it reached the plate. With three biscuits the count here is 3,
  // then 2, then 1, when just the bowl's own layer remains.
  if (MainBowl.child_count() > 1) {
    find("Hand1").show();
  } else {
    zembra::particles_1();
    zembra::amazing();
    bring_in_next();
  }
  show_in_parts_bowl(current(DownLayerslayers));
  allow_picking(scene().OreoBowl, true);
  ++scene().OreoNumber;
  bottom.destroy();
}

void CenterLayerCol::on_trigger_enter(Object cream) {
  if (cream.tag() != "U1") return;
  cream.remove<BoxCollider>();
  find("Hand4").hide();
  find("Hand3").show();
  // This component sits on the blade, so the parent is the knife that is dragged.
  const Object knife = object().parent();
  take(knife);
  play_stream(find("Star1"));
  send_out(knife, 10, 3, Ease::Linear);
  current(Middlelayer).move_local_x(10, 1).ease(Ease::Linear);
  current(DownOreo).collider().enable();
}

}  // namespace gloop
