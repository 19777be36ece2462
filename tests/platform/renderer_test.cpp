// Real pixels from the game's renderer.
#include "engine/draw/clip_area.h"
#include "engine/draw/draw_list.h"
#include "platform/gl/bitmap.h"
#include "platform/snapshot.h"
#include "support/stage.h"

namespace gloop {
namespace {

// Builds small scenes, draws them into a snapshot and checks the bytes that come back, at single
// points, by the bounds of what is lit, or against an earlier picture. Each draw() first plays one
// frame, then replaces pixels_, so a test that compares two pictures must copy the first. Bounds
// are measured against black, which the fixture makes the background.
constexpr std::uint32_t kBlack = 0, kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff;
constexpr char kDisc[] = "kit/next";  // solid in the middle, and about one unit wide

// A rectangle of plain colour.
class Patch : public Drawable {
 public:
  Patch(std::uint32_t hex, int sorting_order = 0, Rect local = {-1, -1, 1, 1}) : area_(local) {
    color = rgb(hex);
    order = sorting_order;
  }
  void draw(Painter& painter) const override {
    painter.quad({}, object().placement(), area_, color);
  }

 private:
  Rect area_;
};

class RendererTest : public Stage {
 protected:
  RendererTest() { camera().background = rgb(kBlack); }

  void draw() {
    frames(1);
    snapshot_.draw();
    pixels_ = snapshot_.pixels();
  }
  std::uint32_t at(Vec2 view) const {
    const Vec2 p = to_pixels({view.x, -view.y});
    // Four bytes a pixel, row by row; at() throws for a point outside the picture. The alpha byte
    // is left out, so bytes 0, 255, 0 give 0x00ff00, which equals kGreen.
    const auto* pixel =
        &pixels_.at((static_cast<int>(p.y) * Snapshot::kWidth + static_cast<int>(p.x)) * 4);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }
  // Around all that is not black.
  Rect lit_area() const {
    std::optional<Rect> area;
    // Samples lie 0.01 apart and start half a step inside the view, which keeps them off its very
    // edge. The bounds found can fall short by about a step, which the default tolerance of
    // expect_lit allows for.
    for (float y = kView.bottom + 0.005f; y < kView.top; y += 0.01f) {
      for (float x = kView.left + 0.005f; x < kView.right; x += 0.01f) {
        if (at({x, y}) != kBlack) area = area.value_or(Rect{x, y, x, y}).including({x, y});
      }
    }
    return area.value_or(Rect{});
  }
  void expect_lit(Rect wanted, float tolerance = 0.02f) const {
    const Rect lit = lit_area();
    EXPECT_THAT((std::array{lit.left, lit.bottom, lit.right, lit.top}),
                testing::Pointwise(testing::FloatNear(tolerance),
                                   {wanted.left, wanted.bottom, wanted.right, wanted.top}));
  }

  Snapshot snapshot_;
  std::vector<std::uint8_t> pixels_;
};

// At each point green must win over a red that another rule would favour. The canvas wins in spite
// of its lower order, "higher" in spite of being farther away, and "near" in spite of being
// spawned first. The inactive and switched-off patches have order 9 and would cover the child if
// they were drawn.
TEST_F(RendererTest, DrawsByCanvasThenOrderThenDepthThenHierarchy) {
  overlay().spawn("canvas").at({-3, 2}).with<Patch>(kGreen, -5);
  spawn("world").at({-3, 2, -1}).with<Patch>(kRed, 5);
  spawn("higher").at({0, 2, 5}).with<Patch>(kGreen, 1);
  spawn("lower").at({0, 2}).with<Patch>(kRed);
  spawn("near").at({3, 2, -1}).with<Patch>(kGreen);
  spawn("far").at({3, 2}).with<Patch>(kRed);
  spawn("parent").at({0, -2}).with<Patch>(kRed).spawn("child").with<Patch>(kGreen);
  spawn("inactive").at({0, -2}).with<Patch>(kRed, 9).inactive();
  spawn("off").at({0, -2}).with<Patch>(kRed, 9).off<Patch>();
  spawn("turned over").at({3, -2}).with<Patch>(kGreen).set_rotation({0, 180, 0});
  draw();
  for (Vec2 point : {Vec2{-3, 2}, {0, 2}, {3, 2}, {0, -2}, {3, -2}}) {
    EXPECT_EQ(at(point), kGreen) << point.x << ", " << point.y;
  }
}

TEST_F(RendererTest, ShowsThingsWhereTheCameraSaysTheyAre) {
  const Prop patch = spawn("patch").at({1, 0.5f, 2}).with<Patch>(kRed);
  patch.set_rotation({0, 50, 0});
  camera().object().set_position({0.5f, -0.3f, -10});
  camera().object().set_angle(20);
  camera().zoom = 1.3f;
  for (float field_of_view : {0.0f, 40.0f}) {
    camera().field_of_view = field_of_view;
    draw();
    // The wanted bounds come from the engine's own projection, so drawing and view_bounds must
    // agree while the patch is turned and the camera is moved, rolled and zoomed.
    expect_lit(view_bounds(patch, {-1, -1, 1, 1}));
  }
}

TEST_F(RendererTest, MaskActsWhereItsAlphaIsAboveTheCutoff) {
  const Sprite soft("kit/props/shadow");
  const gl::Bitmap file = gl::Bitmap::load(catalog::folder() + "/" + soft.name() + "@1x.png");
  const std::span source(static_cast<const std::uint32_t*>(file.pixels()),
                         file.width() * file.height());
  // Alpha is the top byte, so the largest whole pixel also has the largest alpha.
  const float strongest = (std::ranges::max(source) >> 24) / 255.0f;

  auto& mask = spawn("mask").add<SpriteMask>(soft);
  spawn("inside").with<Patch>(kRed, 0, kView).masked(Masking::InsideMasks);
  // The last share puts the cutoff above the strongest alpha: the count is 0, and so is the
  // tolerance, so nothing at all may show.
  for (float share : {0.2f, 0.6f, 1.1f}) {
    mask.cutoff = strongest * share;
    draw();
    const auto above = std::ranges::count_if(
        source, [&](std::uint32_t pixel) { return (pixel >> 24) / 255.0f > mask.cutoff; });
    float shown = 0;
    // Red is summed as fractions, so a half-covered edge pixel counts as half. The sum matches the
    // file's count only if one pixel of the file covers one of the snapshot.
    for (std::size_t i = 0; i < pixels_.size(); i += 4) shown += pixels_[i] / 255.0f;
    EXPECT_NEAR(shown, above, above * 0.05) << share;
  }
}

TEST_F(RendererTest, MasksKeepToTheirOrdersAndFollowEveryChange) {
  spawn("inside").with<Patch>(kRed, 1, Rect{-4, 0, 4, 3}).masked(Masking::InsideMasks);
  spawn("outside").with<Patch>(kBlue, 5, Rect{-4, -3, 4, 0}).masked(Masking::OutsideMasks);
  spawn("no mask acts").with<Patch>(kGreen, 9, kView).masked(Masking::InsideMasks);
  // This mask acts on orders 0 to 2, which takes in red at 1; the next acts on 3 to 5, which takes
  // in blue at 5. Green at 9 is in neither range and must stay hidden.
  const Prop low = spawn("low").at({-2, 0}).with<SpriteMask>(Sprite(kDisc), 0, 2);
  const Prop high = spawn("high").at({2, 0}).with<SpriteMask>(Sprite(kDisc), 3, 5);
  const auto column = [&](float x) { return std::pair(at({x, 0.1f}), at({x, -0.1f})); };
  // Each pair is the colour just above the middle line, then just below. Without a mask red is
  // hidden and blue shows; the low mask brings red out, the high one cuts blue away.
  const std::pair untouched(kBlack, kBlue), revealed(kRed, kBlue), erased(kBlack, kBlack);
  draw();
  EXPECT_EQ(column(-2), revealed);
  EXPECT_EQ(column(0), untouched);
  EXPECT_EQ(column(2), erased);

  const Object added = low.copy_at({0, 0});
  draw();
  EXPECT_EQ(column(-2), revealed);
  EXPECT_EQ(column(0), revealed);

  const auto before = pixels_;
  const Object overlapping = low.copy_at({-1.7f, 0.2f});
  draw();
  overlapping.destroy();
  draw();
  EXPECT_TRUE(pixels_ == before) << "a mask that goes leaves its neighbours whole";

  added.destroy();
  high.set_position({3.5f, 0});
  draw();
  EXPECT_EQ(column(0), untouched);
  EXPECT_EQ(column(2), untouched);
  EXPECT_EQ(column(3.5f), erased);
}

TEST_F(RendererTest, FillAndClipAreasCutThePicture) {
  const Prop backdrop = spawn("backdrop").picture(Sprite("kit/backdrops/kitchen"));
  draw();
  const std::uint32_t whole = at({-4, 2});
  backdrop.sprite().fill = 0.25f;
  draw();
  // The view is 9.6 wide, so a quarter is 2.4, from -4.8 to -2.4.
  expect_lit({-4.8f, -3.2f, -2.4f, 3.2f});
  EXPECT_EQ(at({-4, 2}), whole) << "cut off, not squeezed";

  backdrop.sprite().fill = 1;
  const Prop outer = spawn("outer").at({1, 0}).with<ClipArea>(Rect{-1, -1, 1, 2});
  backdrop.set_parent(outer.spawn("inner").with<ClipArea>(Rect{-3, 0, 0.5f, 3}));
  draw();
  // Nested areas intersect. The outer one spans 0 to 2 across and -1 to 2 up, the inner one -2 to
  // 1.5 and 0 to 3, which leaves 0 to 1.5 and 0 to 2.
  expect_lit({0, 0, 1.5f, 2});
}

TEST_F(RendererTest, ShortCutsLeaveASpriteAsItIs) {
  const auto largest_difference = [&](const std::vector<std::uint8_t>& other) {
    int largest = 0;
    for (std::size_t i = 0; i < other.size(); ++i) {
      largest = std::max(largest, std::abs(other[i] - pixels_[i]));
    }
    return largest;
  };
  const Prop sprite = spawn("sprite").scaled(2).picture(Sprite(kDisc));
  sprite.sprite().color = {1, 0.6f, 0.2f, 0.8f};
  for (const char* name : {kDisc, "kit/hint_hand", "kit/props/shadow"}) {
    for (float angle : {0.0f, 30.0f}) {
      sprite.sprite().set(Sprite(name));
      sprite.sprite().fill = 1;
      sprite.set_angle(angle);
      draw();
      const auto quick = pixels_;
      // A part of a picture is not trimmed, and a slanted one is tinted by its vertices.
      sprite.sprite().fill = 0.99999f;
      sprite.set_angle(angle + 0.001f);
      draw();
      EXPECT_LE(largest_difference(quick), 8) << name << " at " << angle;
    }
  }
}

// Square to a perspective camera, a picture is drawn as an upright rectangle; a hair off square,
// as it comes. The two look the same.
TEST_F(RendererTest, APictureThatFacesAPerspectiveCameraIsDrawnFlat) {
  const Prop eye = camera().object();
  eye.set_rotation({12, 30, 0});
  camera().field_of_view = 40;
  // As a child of the camera, the sprite is square to it at zero local rotation, however the
  // camera itself is turned.
  const Prop sprite = eye.spawn("sprite").at({0.7f, -0.4f, 16}).scaled(3).picture(Sprite(kDisc));
  DrawList list;
  for (const float turn : {0.0f, 0.05f}) {
    sprite.set_local_rotation({0, turn, 0});
    draw();
    list.rebuild();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].upright, turn == 0) << turn;
    EXPECT_EQ(list.vertices[0].position.w == 1, turn == 0) << turn;
  }
  const auto turned = pixels_;
  sprite.set_local_rotation({});
  draw();
  for (std::size_t i = 0; i < turned.size(); ++i) ASSERT_NEAR(turned[i], pixels_[i], 8) << i;
}

TEST_F(RendererTest, FadedBackdropLetsThroughWhatItCovered) {
  spawn("under").with<Patch>(kRed);
  auto& cover = spawn("cover").add<Patch>(kBlue, 1, kView);
  draw();
  EXPECT_EQ(at({}), kBlue);
  cover.color.a = 0.5f;
  draw();
  // Half of 255 red comes through. At x = 3 there is only black beneath, so the whole value is the
  // blue byte, again about 128.
  EXPECT_NEAR(at({}) >> 16, 128, 2);
  EXPECT_NEAR(at({3, 0}), 128, 2);
}

TEST_F(RendererTest, TextIsAlignedFittedAndSafeWithAnyBytes) {
  auto& label = spawn("label").add<Label>("HHHH\nH", TextStyle{.size = 1, .color = kWhite});
  const auto text_width = [](const char* text) {
    return Label(text, {.size = 1}).visible_area()->width();
  };
  const float width = text_width("HHHH");
  for (auto [align, left] :
       {std::pair(Align::Left, 0.0f), {Align::Centre, -width / 2}, {Align::Right, -width}}) {
    label.style.align = align;
    draw();
    expect_lit({left, -0.95f, left + width, 0.95f}, 0.1f);
  }

  label.style.max_width = 2;
  // The length is given because the bytes include a zero, which would otherwise end the string.
  // Around it stand a lone 0xff, sequences cut short and one whole four-byte character; the long
  // run of H then has to be fitted too.
  label.text = std::string("\xff\xc3(\xe2\x82\0\xf0\x9f\x98\x80\xf4", 11) + std::string(20000, 'H');
  draw();
  EXPECT_GE(lit_area().left, -2.01f);
  // A sequence cut short takes the room of one unreadable byte, not of two.
  EXPECT_EQ(text_width("\xe2\x82"), text_width("\xff"));
  EXPECT_EQ(text_width("é"), text_width("e"));
}

// The body runs once for each effect type. The base depends on the type, so its members need
// this-> to be found.
template <class Effect>
class EffectTest : public RendererTest {};
using EffectTypes = testing::Types<Wobble, Shine, Fire>;
TYPED_TEST_SUITE(EffectTest, EffectTypes);

TYPED_TEST(EffectTest, MovesWhileOnAndLeavesNoTrace) {
  const Object disc = spawn("disc").picture(Sprite(kDisc));
  this->draw();
  const auto plain = this->pixels_;
  auto& effect = disc.add<TypeParam>();
  this->frames(20);
  this->draw();
  const auto earlier = this->pixels_;
  // Nothing is changed here but the time: draw() plays one more frame, and the effect must look
  // different for it.
  this->draw();
  EXPECT_TRUE(this->pixels_ != plain && this->pixels_ != earlier);
  effect.disable();
  this->draw();
  EXPECT_TRUE(this->pixels_ == plain);
}

}  // namespace
}  // namespace gloop
