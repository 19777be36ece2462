/*
 * Plays the glitter box and the jars, checking after each touch what may be touched or seen next.
 */
#include "routes/support/glitter.h"

namespace gloop {

void unpack_glitter_box(Child& child) {
  child.tap("box_closed");
  for (const char* name : kPackedThings) {
    const Object thing = child.wait_for(name);
    EXPECT_FALSE(child.can_touch("next"));
    // The thing's tag names the place where it belongs.
    child.place(thing, thing.tag());
    child.wait(0.2f);
    EXPECT_TRUE(child.sees(thing.tag() + "/placed"));
  }
  child.wait_for("next");
  EXPECT_FALSE(child.sees("box_open")) << "the empty box has gone";
  child.tap("next");
}

Object fill_glitter_jar(Child& child, int number) {
  const std::string digit = std::to_string(number);
  child.drag("blue", "Jar" + digit);
  // A filled jar takes no touches until its cap is on.
  EXPECT_FALSE(child.can_touch("Jar" + digit));
  child.tap("Cap" + digit);
  return child.wait_for("Jar" + digit);
}

}  // namespace gloop
