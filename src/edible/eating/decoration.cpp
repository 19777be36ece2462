#include "edible/eating/decoration.h"

namespace gloop {
namespace {

constexpr float kRightOnTop = 0.27f;  // the most distance between two middles
// A bite is 0.5 units across its middle and its crumbs lie within 0.1 of it, so a later bite this
// near eats them up.
constexpr float kBitesOverlap = 0.3f;
// A sprinkle adds 1 to the cover, and only to that of other sprinkles.
constexpr int kToppingCover = 3;
constexpr int kBuried = 2 * kToppingCover;
// A bite eats the slime about 0.55 units around its middle, and a topping or a sprinkle is about
// 0.7 across: a bite this near eats into it, and takes it whole.
constexpr float kTakenWith = 0.85f;

}  // namespace

void Decoration::on_start() {
  if (kind_ == Kind::Bite) {
    bury_older_bites();
    return take_what_stands_on_it();
  }
  if (kind_ == Kind::Face) return;
  // A topping is at its largest by then, and a sprinkle has landed.
  call_after(kind_ == Kind::Topping ? 0.3f : 0.8f, [this] { bury_older_ones(); });
}

void Decoration::bury_older_bites() const {
  const Vec3 place = object().position();
  for (const Object& other : object().parent().children()) {
    if (other == object()) break;
    if ((other.position() - place).length() <= kBitesOverlap) other.hide();
  }
}

void Decoration::on_remove() {
  for (const Object& decoration : taken_) {
    Decoration* taken = decoration ? decoration.try_get<Decoration>() : nullptr;
    if (taken != nullptr && --taken->bites_ == 0) decoration.show();
  }
}

void Decoration::take_what_stands_on_it() {
  const Object slime = find("slime-1");
  if (!slime) return;
  const Vec2 place = object().position().xy();
  for (const Object& other : slime.children()) {
    Decoration* standing = other.try_get<Decoration>();
    if (standing == nullptr || (other.position().xy() - place).length() > kTakenWith) continue;
    if (standing->bites_++ == 0) other.hide();
    taken_.push_back(other);
  }
}

void Decoration::bury_older_ones() const {
  const Vec3 place = object().position();
  for (const Object& other : object().parent().children()) {
    if (other == object()) break;
    if ((other.position() - place).length() > kRightOnTop) continue;
    Decoration* older = other.try_get<Decoration>();
    if (older == nullptr || older->kind_ == Kind::Face) continue;
    if (kind_ == Kind::Sprinkle && older->kind_ == Kind::Topping) continue;
    older->cover_ += kind_ == Kind::Topping ? kToppingCover : 1;
    if (older->cover_ >= kBuried) other.deactivate();
  }
}

}  // namespace gloop
