/*
 * Checks on a bare stage that AddMask puts a copy of the template chosen by Topval into the
 * container, at the given place.
 */
#include "slime_recipes/toppings/topping_stamps.h"

#include "shell/game_manager.h"
#include "support/stage.h"

namespace gloop {
namespace {

class SilentStamp : public Stage {};

TEST_F(SilentStamp, CopiesTheChosenTemplateOneOrderHigher) {
  const Prop container = spawn("ContainerA").at({1, 1});
  EatRect1& stamp = spawn("stamp").add<EatRect1>();
  for (const int order : {3, 8}) {
    stamp.Chrac.push_back(spawn("topping").picture(Sprite("kit/star"), order).as_template());
  }
  game().Topval = 1;
  stamp.AddMask(2, -1);
  EXPECT_THAT(container.child(0).position(), IsNear(Vec3{2, -1}));
  // Topval 1 picks the second template, of order 8, so the copy has 8 + 1.
  EXPECT_EQ(container.child(0).sprite().order, 9);
}

}  // namespace
}  // namespace gloop
