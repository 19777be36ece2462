#include "routes/support/glitter.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

TEST(GlitterJars, AnItemCountsOnlyInItsOwnPlaceAndOnlyOnce) {
  Child child(Trial{"GlitterJars", {{"Gliintval", 3}}});
  child.tap("box_closed");
  const Vec2 in_box = child.wait_for("PackedJar").position().xy();
  child.grab("PackedJar");
  child.move_to("U5");
  EXPECT_TRUE(child.sees("U0")) << "its own place glows";
  child.release();
  child.wait(0.2f);
  EXPECT_FALSE(find("U0").sprite().enabled());
  EXPECT_EQ(game().Gliintval, 0);

  for (int attempt = 0; attempt < 2; ++attempt) {
    child.swipe(in_box, find("U0").position().xy());
    child.wait(0.2f);
    EXPECT_EQ(game().Gliintval, 1);
  }
  EXPECT_TRUE(input().pointer_visible);
}

TEST(GlitterJars, AJarMixesOnlyWhileItIsHeldOrTheDeviceIsShakenHard) {
  Child child(Trial{"GlitterJars"});
  unpack_glitter_box(child);
  child.shake(1);
  const Object jar = fill_glitter_jar(child, 0);
  const auto gain = [&](const std::function<void()>& steps) {
    const float before = find("Ani0").clips().progress();
    steps();
    child.wait(1);
    EXPECT_FALSE(find("ShakeSound").audio().playing());
    EXPECT_TRUE(child.sees("MobileIcon"));
    return find("Ani0").clips().progress() - before;
  };
  EXPECT_EQ(find("Ani0").clips().progress(), 0) << "an open jar is not shaken";
  EXPECT_EQ(gain([] { input().set_acceleration({1, 0, 0}); }), 0) << "the device is only turned";
  EXPECT_NEAR(gain([&] { child.shake(1); }), 0.25f, 0.03f);
  EXPECT_NEAR(gain([&] { child.hold(jar, 1); }), 0.25f, 0.03f);
}

}  // namespace
}  // namespace gloop
