// A shape sorter: five jelly shapes go into their holes, and then hop out for another round.

#include "kit/kit.h"
#include "play/anti_stress/toys.h"
#include "shared/drag_base.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

// Paired by index with kNotes: shape i plays note i when it lands, so the two lists must stay the
// same length.
constexpr std::array kShapes{"star", "heart", "circle", "square", "triangle"};
constexpr std::array kNotes{"click_2", "click_4", "click_6", "click_12", "click_14"};
constexpr float kSpacing = 1.32f;
// Clear of the row of toy buttons below.
constexpr float kHolesY = 1.6f;
constexpr float kWaitingY = -0.6f;
// Reaches past the midpoint between two holes, which is 0.66 away, so a shape let go 0.7 towards
// its neighbour still drops into its own hole. The waiting row is 2.2 below and stays out of
// reach.
constexpr float kSnapReach = 0.8f;

// Slots 0 to 4 give x = -2.64, -1.32, 0, 1.32 and 2.64. Holes and waiting places share these
// columns.
float slot_x(std::size_t slot) { return (static_cast<float>(slot) - 2) * kSpacing; }

// The collider doubles as the record of progress: on while the shape is still to be placed, off
// once it has found its hole.
class SorterShape : public DragBase {
 public:
  explicit SorterShape(Object its_hole) : DragBase(Cursor::LeftAlone), hole_(its_hole) {}

  bool sorted() const { return !object().collider().enabled(); }
  void wait_at(Vec3 local) {
    home_ = local;
    object().collider().enable();
    go_to(local, 0.6f);
  }

  // A shape that was being carried when the toy was put away never heard the finger lift.
  void on_enable() override {
    if (home_ && !sorted()) go_to(*home_, 0.35f);
  }

 protected:
  // A tween still running from go_to would pull the shape away from the finger.
  void picked_up() override { object().kill_tweens(); }
  void let_go() override {
    if ((object().position() - hole_.position()).xy().length() > kSnapReach) {
      return go_to(home_.value(), 0.35f);
    }
    // This makes sorted() true at once, before the shape has finished its flight into the hole.
    object().collider().disable();
    // The hole's local position fits the shape only because the shapes' parent sits at the toy's
    // origin, as the holes' parent does.
    go_to(hole_.local_position(), 0.25f);
    object().audio().play();
    hole_.particles().play();
  }

 private:
  void go_to(Vec3 local, float time) const {
    object().move_local_to(local, time).ease(Ease::OutBack);
  }

  Object hole_;
  std::optional<Vec3> home_;  // its place on the table, once it has been dealt one
};

// Its children are the shapes.
class ShapeSorter : public Component {
 public:
  void on_start() override { deal(); }
  void on_enable() override { run(watch()); }

 private:
  // Looks once a frame. Dealing turns the colliders on again, so one finished round is not praised
  // over and over.
  Sequence watch() {
    const auto sorted = [](const Object& shape) { return shape.get<SorterShape>().sorted(); };
    while (true) {
      co_await next_frame();
      if (!std::ranges::all_of(object().children(), sorted)) continue;
      object().audio().play();
      object().particles().play();
      praise();
      co_await seconds(1.8f);
      deal();
    }
  }

  void deal() const {
    std::vector<Object> shapes = object().children();
    while (!shapes.empty()) {
      const Object shape = random_entry(shapes);
      std::erase(shapes, shape);
      // The shape has just left the list, so the remaining count is its slot: of five, the first
      // drawn gets slot 4 and the last slot 0. No slot is used twice.
      shape.get<SorterShape>().wait_at({slot_x(shapes.size()), kWaitingY});
    }
  }
};

}  // namespace

void add_shapes_toy(const Prop& toy) {
  toy.spawn("bg").picture(kToyArt("room", "purple"), order::kBackdrop);
  toy.spawn("Box").at({0, kHolesY}).picture(kToyArt("sorter"), order::kTable);

  ParticleStyle cheer = sparkle_burst();
  cheer.colors = candy_colors();
  cheer.burst = 60;
  cheer.area = {6.5f, 4};
  const Prop sorter = toy.spawn("Shapes").sound(sfx("celebrate_1")).emits(cheer, order::kEffects);
  for (std::size_t i = 0; i < kShapes.size(); ++i) {
    const Vec2 place{slot_x(i), kHolesY};
    const Prop hole = toy.spawn(std::string(kShapes[i]) + " hole").at(place);
    hole.picture(kToyArt("hole", kShapes[i]), order::kContents)
        .emits(sparkle_burst(), order::kEffects);
    // It starts in its own hole, so the first deal makes it hop out. Holes hang from the toy
    // instead, because ShapeSorter takes every child of its object for a shape.
    const Prop shape = sorter.spawn(kShapes[i]).at(place);
    shape.picture(kToyArt("shape", kShapes[i]), order::kItem)
        .touch_box()
        .sound(sfx(kNotes[i]))
        .with<Wobble>()
        .with<SorterShape>(hole);
    guide_to(shape, hole);
  }
  sorter.add<ShapeSorter>();
}

}  // namespace gloop
