#include "shell/small_components.h"

#include "routes/support/child.h"
#include "shell/activity_scene.h"

namespace gloop {
namespace {

TEST(Fps, ShowsTheFrameRateAndAPause) {
  Child child(Trial{"Playroom"});
  const Label& label = spawn("FPS").text("").with<Fps>().label();
  child.wait(1);
  EXPECT_EQ(label.text, "FPS :60");
  set_time_scale(0);
  child.wait(1);
  EXPECT_EQ(label.text, "Pause");
}

TEST(ActivityScene, ShowsOnlyTheChosenActivityUntilThePanelComesBack) {
  Child child(Trial{"Playroom"});
  for (const char* name : {"click-3", "click-4"}) spawn(name).sound(sfx("pop"));
  ActivityScene& scene = spawn("Activities").add<ActivityScene>();
  scene.Allactivity = {spawn("First"), spawn("Second").inactive()};
  scene.ActivityPanel = spawn("Choices");

  scene.object().send("ClickActivity", 1);
  EXPECT_TRUE(find("Second"));
  EXPECT_FALSE(find("First") || find("Choices"));
  scene.object().send("Menu");
  EXPECT_TRUE(find("Second") && find("Choices"));
}

}  // namespace
}  // namespace gloop
