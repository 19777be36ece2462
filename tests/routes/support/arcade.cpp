/*
 * Plays three arcade scenes through a Child, which taps, moves and waits, while the helpers here
 * look up live objects by name, tag and position to learn how the game stands. Most waits poll
 * such a look-up once a frame, so the aim follows what is on the screen and not a fixed script.
 * fly_the_pony leans on fly_through_gaps, which steers by next_gap and counts by gaps_shown.
 * take_penalty needs the score text that make_slime_balls waits for at its end.
 */
#include "routes/support/arcade.h"

#include "play/pony_flight/course.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

// The height of the first gap that the pony has not left behind.
float next_gap(const Object& pony) {
  for (const Object& thing : find_all_tagged("movable")) {
    // A pipe counts until it is a whole unit behind: with the pony at x -2, one at -2.9 is still
    // aimed for, one at -3.1 is not.
    if (thing.has<PipeMove>() && thing.position().x > pony.position().x - 1) {
      return thing.position().y;
    }
  }
  return 0.4f;
}

// The lowest sweet or bomb that is still above the hat. Older ones come first, and lie lower.
Object next_to_land() {
  for (const Object& thing : active_objects()) {
    if ((thing.tag() == "Tag1" || thing.tag() == "Bomb") && thing.position().y > 0) return thing;
  }
  return {};
}

}  // namespace

void make_slime_balls(Child& child, int design) {
  child.wait_for_scene("0.Football");
  child.wait(2.6f);  // the panel's sweep
  child.scroll_to("Choice" + std::to_string(design));
  child.tap("Choice" + std::to_string(design));
  child.wait_for("Color");
  child.wait(1);
  constexpr Vec2 kOnSlime[] = {{-3.3f, -0.7f}, {-0.8f, -0.5f}, {-2.6f, -1.7f}, {-1.1f, -1.6f}};
  for (const char* next : {"Next1", "Next2"}) {
    for (const Vec2 point : kOnSlime) {
      child.tap_at(point);
      child.wait(0.4f);
    }
    child.tap(next);
    child.wait_until("the button has gone", [&] { return !find(next); });
  }
  child.wait_to_see("GoalText");
}

bool take_penalty(Child& child, float aim) {
  const std::string before = child.read("GoalText");
  child.wait_until("the needle points there",
                   [&] { return std::abs(find("meter-niddle (1)").position().x - aim) < 0.05f; });
  child.tap_at({0, -1.7f});
  // The flag must be down right after the kick, or the wait below would end at once and the old
  // score would be read.
  EXPECT_FALSE(game().Footbalhit);
  child.wait_until("a new ball waits", [] { return game().Footbalhit; });
  return child.read("GoalText") != before;
}

std::string gaps_shown() {
  // Sorting by x makes the order of the active objects irrelevant: a 1 at x -0.2 and a 0 at x 0.2
  // read "10".
  std::map<float, char> from_left;
  for (const Object& digit : active_objects()) {
    if (digit.name().starts_with("Digit")) {
      from_left[digit.position().x] = digit.sprite().picture().name().back();
    }
  }
  std::string number;
  for (const auto& [x, figure] : from_left) number += figure;
  return number;
}

void fly_through_gaps(Child& child, int gaps) {
  const Object pony = find("Pony");
  const std::string goal = std::to_string(std::stoi(gaps_shown()) + gaps);
  while (gaps_shown() != goal) {
    child.tap_at({2, -1});
    child.wait(0.4f);  // no child taps faster for long
    // For a gap at 0.4 the next tap comes once the pony is below 0.1, so each tap lifts it from
    // just under the gap.
    child.wait_until("the pony has sunk",
                     [&] { return pony.position().y < next_gap(pony) - 0.3f; });
    if (find("PausePanel")) child.give_up("the pony bumped after " + gaps_shown() + " gaps");
  }
}

void fly_the_pony(Child& child) {
  child.wait_for_scene("UnicornFly");
  child.wait(1);
  EXPECT_TRUE(child.sees("hand"));
  fly_through_gaps(child, 5);
  EXPECT_FALSE(child.sees("Ready"));

  child.wait_for("end replay");
  EXPECT_EQ(gaps_shown(), "5");
  EXPECT_NEAR(find("Pony").angle(), -90, 0.01f);
  child.wait(4);
  child.tap_once("end replay");
  child.wait_to_see("Ready");
  child.wait_frames(2);
  EXPECT_EQ(gaps_shown(), "0");
}

Haul catch_sweets(Child& child) {
  child.wait_for_scene("HatCatch");
  child.wait(0.5f);
  child.tap("Start");
  child.grab("Hat");

  Haul haul;
  while (true) {
    // Either outcome ends the wait, so an empty thing afterwards means that the game is over.
    child.wait_until("something falls", [] { return next_to_land() || find("GameOver"); });
    const Object thing = next_to_land();
    if (!thing) break;
    const bool bomb = thing.tag() == "Bomb";
    const bool wanted = !bomb || haul.bombs == 0;
    const float x = thing.position().x;
    const float pace = std::exchange(child.pace, 12);
    // An unwanted bomb is dodged towards the middle, which keeps the hat in view: for a bomb at x
    // 1.5 it goes to -1, for one at -4 to -1.5.
    child.move_to({wanted ? x : x - std::copysign(2.5f, x), -2});
    child.pace = pace;
    child.wait_until("it has landed", [&] { return next_to_land() != thing; });
    if (wanted) ++(bomb ? haul.bombs : haul.sweets);
    EXPECT_TRUE(!bomb || !wanted || find("Explosion copy"));
  }
  child.release();
  return haul;
}

}  // namespace gloop
