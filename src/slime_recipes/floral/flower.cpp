/*
 * Cuts the flower and has its pieces plucked into a bowl. The knife's touch starts a coroutine
 * that makes the strokes, lays the pieces in a row and at its end makes piece 0 tappable. From
 * then on the third tap on a piece destroys it and gives its role to the next one, with the
 * scene's counter C saying which that is. After the last piece the grinder is called and the bowl
 * can be dragged.
 */
#include "slime_recipes/floral/flower.h"

#include "shared/drag_base.h"
#include "shared/steps.h"
#include "shell/zembra.h"
#include "slime_recipes/floral/floral_slime_script.h"
#include "slime_recipes/floral/orders.h"

namespace gloop {
namespace {

constexpr int kLastPiece = kFlowerPieces - 1;
constexpr int kTapsPerPiece = 3;
// World space, around (2.97, -1.17), where cut() puts bowl2.
constexpr Rect kInBowl{2.414f, -1.6f, 3.58f, -0.72f};
constexpr int kFirstBit = 2;  // the bowl's mask and its stream come before

Object piece(int number) { return find(std::to_string(number)); }

}  // namespace

void KnifeCollide::on_trigger_enter(Object other) {
  if (other.tag() == "Hit") run(cut(other));
}

Sequence KnifeCollide::cut(Object knife) {
  find("hand").hide();
  take(knife);
  for (int n = 0; n < kLastPiece; ++n) {
    knife.sprite().order = Orders.at(B);
    hop_to(knife, PSTS.at(n), 2);
    co_await seconds(0.5f);

    knife.move_y(-2.32f, 1).ease(Ease::Linear);
    co_await seconds(1);

    lay_out(n);
    find("CuttingS").audio().play();
    ++B;
  }
  // Five strokes leave six pieces: the last one is what remains, so it is laid out without a
  // stroke.
  lay_out(kLastPiece);
  knife.sprite().order = Orders.at(kLastPiece);
  zembra::amazing();
  zembra::particles_2();
  hop_to(knife, {3.09f, -1.32f}, 1, 1);
  knife.destroy_after(1);
  co_await seconds(1);

  hop_to(find("bowl2"), {2.97f, -1.17f}, 1, 1);
  object().remove<BoxCollider>();
  piece(0).collider().enable();
  find("hand1").show();
}

void KnifeCollide::lay_out(int number) const {
  piece(number).move_to(PSTS1.at(number), 0.2f).ease(Ease::Linear);
}

void FloralDown::on_start() {
  call_after(0.1f, [this] { find_objects(); });
}

void FloralDown::find_objects() {
  Machine = find("Machine");
  Bowl = find("bowl2");
  Hand2 = find("hand2");
}

void FloralDown::on_pointer_down() {
  ++A;
  run(throw_bit());
  find("hand1").hide();
  find("ClickNew").audio().play();
  if (A != kTapsPerPiece) return;

  A = 0;
  object().destroy();
  int& C = find_component<FloralSlimeScript>().C;
  // With C at 4 the last piece, 5, gets its turn; with C at 5 nothing is left to pluck.
  if (C < kLastPiece) {
    Prop(piece(++C)).with<FloralDown>().touch_box();
  } else {
    log(std::to_string(C));
    bring_grinder();
  }
}

Sequence FloralDown::throw_bit() {
  const FloralSlimeScript& scene = find_component<FloralSlimeScript>();
  const Object bit = scene.Parts.at(New).copy_at(find_component<KnifeCollide>().PSTS1.at(scene.C));
  const float x = random_float(kInBowl.left, kInBowl.right);
  const float y = random_float(kInBowl.bottom, kInBowl.top);
  hop_to(bit, {x, y}, 1, 1);
  bit.sprite().order = floral_order::kBits;
  bit.set_parent(find("bowl2"));
  co_await seconds(0.5f);

  bit.sprite().masking = Masking::InsideMasks;
  // Moves on half a second after the throw, so the three taps read at most index 2 of Parts.
  ++New;
}

void FloralDown::bring_grinder() {
  if (!Bowl) find_objects();  // three fingers can be quicker than the look-up
  hop_to(Machine, {1.75f, -0.52f}, 0.5f).delay(2);
  Bowl.collider().enable();
  Bowl.move_to({-2.56f, 0}, 0.5f).ease(Ease::InOutBack).delay(1);
  // Catches the bits whose half second in throw_bit() is not over yet.
  for (int i = kFirstBit; i < Bowl.child_count(); ++i) {
    Bowl.child(i).sprite().masking = Masking::InsideMasks;
  }
  Hand2.show();
  Hand2.clips().enable();
}

}  // namespace gloop
