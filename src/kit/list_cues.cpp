#include "kit/list_cues.h"

#include <cmath>
#include <numbers>

#include "engine/widgets/widgets.h"
#include "kit/stage.h"

namespace gloop {
namespace {

constexpr float kBob = 0.06f;   // units towards the end, and back
constexpr int kBobFrames = 54;  // of one bob, 0.9 s
constexpr int kBobs = 3;        // after the list has come to rest, before the arrow stands still
constexpr float kFadeStep = 0.08f;  // of the alpha, a frame
constexpr float kAtEnd = 0.01f;     // of the normalised position
constexpr float kInset = 0.26f;     // from the edges of the view to an arrow's middle

// One arrow, at the start (`sign` -1) or the far end (+1) of the list along the way it scrolls.
class MoreCue : public Component {
 public:
  MoreCue(Object list, bool along_x, float sign, float beyond)
      : list_(list), along_x_(along_x), sign_(sign), beyond_(beyond) {}

  void on_frame() override {
    SpriteRenderer& arrow = object().sprite();
    // It goes with its list at once, and fades as the list reaches an end or leaves it.
    if (!list_ || !list_.active()) {
      arrow.color.a = 0;
      return;
    }
    const float step = more_beyond() ? kFadeStep : -kFadeStep;
    arrow.color.a = std::clamp(arrow.color.a + step, 0.0f, 1.0f);
    const Rect window = list_.get<ScrollView>().local_area();
    const Vec2 end = along_x_ ? Vec2{sign_ > 0 ? window.right : window.left, window.centre().y}
                              : Vec2{window.centre().x, sign_ > 0 ? window.bottom : window.top};
    const Vec2 out = along_x_ ? Vec2{sign_, 0} : Vec2{0, -sign_};
    // Where a shelf reaches the edge of the view, its arrow comes in over the shelf's end.
    const Rect inside = Rect::around(kView.centre(), kView.size() - Vec2{kInset, kInset} * 2);
    const Vec3 rest = inside.clamp(list_.placement().point(Vec3(end + out * beyond_)));
    const Vec2 scrolled = list_.get<ScrollView>().position();
    if (arrow.color.a == 0 || rest != last_rest_ || scrolled != last_scrolled_) bobbed_ = 0;
    last_rest_ = rest;
    last_scrolled_ = scrolled;
    object().set_position(rest + Vec3(out * bob()));
  }

 private:
  bool more_beyond() const {
    const ScrollView& view = list_.get<ScrollView>();
    if (!view.running()) return false;
    const Rect travel = view.travel();
    if ((along_x_ ? travel.width() : travel.height()) <= 0) return false;
    // x runs from 0 at the left end, y from 1 at the top.
    const float from_start = along_x_ ? view.position().x : 1 - view.position().y;
    return sign_ > 0 ? from_start < 1 - kAtEnd : from_start > kAtEnd;
  }

  // How far the arrow leans out now. It bobs a few times once it shows and whenever its list has
  // moved, and then stands still, so that a list at rest leaves the screen still.
  float bob() {
    if (bobbed_ >= kBobs * kBobFrames) return 0;
    const float turn = static_cast<float>(bobbed_++ % kBobFrames) / kBobFrames;
    return kBob * 0.5f * (1 - std::cos(2 * std::numbers::pi_v<float> * turn));
  }

  Object list_;
  Vec3 last_rest_;
  Vec2 last_scrolled_;
  int bobbed_ = 0;  // frames
  bool along_x_;
  float sign_;
  float beyond_;
};

}  // namespace

void add_more_cues(const Prop& list, float beyond, int order) {
  const ScrollView& view = list.get<ScrollView>();
  const bool along_x = view.axes() != Scrolls::Vertically;
  for (const float sign : {-1.0f, 1.0f}) {
    // The picture points right, and is turned to point at its end.
    const float angle = along_x ? (sign > 0 ? 0.0f : 180.0f) : (sign > 0 ? -90.0f : 90.0f);
    spawn(list.name() + (sign > 0 ? " more after" : " more before"))
        .turned(angle)
        .picture(kKit("more"), order)
        .with<MoreCue>(Object(list), along_x, sign, beyond)
        .sprite()
        .color.a = 0;
  }
}

}  // namespace gloop
