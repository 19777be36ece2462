/*
 * The glitter jars are played through unpacking, filling, capping and shaking, with Gliintval
 * counting the things put in place. Progress of the mixing is read from the animation clip of each
 * jar. The later tests check that buttons act on the press, by holding a finger on them or by
 * reading the message each is wired to send.
 */
#include "routes/support/glitter.h"
#include "shell/game_manager.h"
#include "shell/touch_button.h"

namespace gloop {
namespace {

TEST(GlitterJars, AnItemCountsOnlyInItsOwnPlaceAndOnlyOnce) {
  // The count is started at 3 on purpose: it must read 0 further down, which shows that the scene
  // does not carry an old value along.
  Child child(Trial{"GlitterJars", {{"Gliintval", 3}}});
  child.tap("box_closed");
  // The spot is remembered because the jar leaves it on the first successful swipe, and the second
  // attempt has to start from the same place.
  const Vec2 in_box = child.wait_for("PackedJar").position().xy();
  child.grab("PackedJar");
  child.move_to("U5");
  // The jar is held over a wrong place, yet the mark that lights up is the one where it belongs.
  // Letting go here must count nothing.
  EXPECT_TRUE(child.sees("U0")) << "its own place glows";
  child.release();
  child.wait(0.2f);
  EXPECT_FALSE(find("U0").sprite().enabled());
  EXPECT_EQ(game().Gliintval, 0);

  // The second swipe finds the jar already placed, so the count has to stay at 1.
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
  // This shake comes before the jar is filled and closed, and must leave no progress behind.
  child.shake(1);
  const Object jar = fill_glitter_jar(child, 0);
  // The wait after the steps is part of what is measured, so mixing that ran on after the shaking
  // or holding had ended would show up as extra gain.
  const auto gain = [&](const std::function<void()>& steps) {
    const float before = find("Ani0").clips().progress();
    steps();
    child.wait(1);
    EXPECT_FALSE(find("ShakeSound").audio().playing());
    EXPECT_TRUE(child.sees("MobileIcon"));
    return find("Ani0").clips().progress() - before;
  };
  EXPECT_EQ(find("Ani0").clips().progress(), 0) << "an open jar is not shaken";
  // A steady acceleration of 1 is what a tilted device reports, and it must not pass for shaking.
  EXPECT_EQ(gain([] { input().set_acceleration({1, 0, 0}); }), 0) << "the device is only turned";
  // One second brings about a quarter of the mixing, whether by shaking or by holding, so a jar
  // needs about four seconds.
  EXPECT_NEAR(gain([&] { child.shake(1); }), 0.25f, 0.03f);
  EXPECT_NEAR(gain([&] { child.hold(jar, 1); }), 0.25f, 0.03f);
}

// The box, the caps and both next buttons do their work while the finger is still down.
TEST(GlitterJars, ItsButtonsActAsTheFingerLands) {
  Child child(Trial{"GlitterJars"});
  const auto press_and_hold = [&](const char* name, const Child::Condition& done) {
    child.wait_for(name);
    child.press(name);
    // The result is checked before the finger is lifted; a button that waited for the release
    // would fail here.
    child.wait(0.6f);
    EXPECT_TRUE(done()) << name << " has not acted while held";
    child.release();
  };
  press_and_hold("box_closed", [&] { return child.sees("box_open"); });
  for (const char* name : kPackedThings) {
    const Object thing = child.wait_for(name);
    // The tag of each packed thing is the name of the place it belongs to.
    child.place(thing, thing.tag());
  }
  press_and_hold("next", [&] { return child.sees("blue"); });
  for (int number = 0; number < 4; ++number) {
    const std::string digit = std::to_string(number);
    child.drag("blue", "Jar" + digit);
    press_and_hold(("Cap" + digit).c_str(),
                   [&] { return !child.sees("Cap" + digit + "/CapHand"); });
    // Each jar has its own clip, picked by number, and shaking goes on until that one has reached
    // its end.
    const auto mixed = [&] { return find("Ani", number).clips().progress() == 1; };
    child.shake(mixed);
  }
  press_and_hold("next1", [] { return scene_name() == "GlitterBowl"; });
}

// Where the rest of the glitter, frozen and floral recipes wait for a press to begin, not to end.
TEST(SlimeRecipes, TheirNextButtonsActAsTheFingerLands) {
  const struct {
    const char *scene, *button, *message;
  } cases[] = {{"GlitterBowl", "next", "Next"},
               {"FrozenMixing", "next", "Next"},
               {"FrozenMixing", "next1", "Next1"},
               {"0.FloralSlime", "Next", "next"},
               {"0.FloralSlime", "next1", "Next1"}};
  for (const auto& [scene, button, message] : cases) {
    Child child(Trial{scene});
    const TouchButton& wired = find(button).get<TouchButton>();
    // Messages must match to the letter, and the scenes differ: the Next button of the floral
    // recipe sends next in lower case.
    EXPECT_EQ(wired.TouchDown, message) << scene << " " << button;
    EXPECT_EQ(wired.TouchUp, "") << scene << " " << button;
  }
}

}  // namespace
}  // namespace gloop
