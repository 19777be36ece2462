/*
 * Checks which addresses are passed on to the browser and in which runs of the game a rating is
 * asked for. A run is played by a Rating that lives for one call of asks_in_next_run(), so the
 * counts that link one run to the next have to outlive that object.
 */
#include "engine/services.h"

#include "support/stage.h"

namespace gloop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Services : public Stage {
 protected:
  Services() { settings() = {}; }

  void tap(const Object& object) {
    press(object.position().xy());
    lift();
  }
  // Plays one more start of the game with many events, and says whether it asked for a rating.
  static bool asks_in_next_run() {
    Rating next_run;
    bool asked = false;
    // Three times the events needed, so that a second request in the same run would show up.
    for (int i = 0; i < Rating::kEventsBeforeAsking * 3; ++i) {
      next_run.count_event();
      if (next_run.ask_if_due()) {
        EXPECT_FALSE(std::exchange(asked, true)) << "twice in one run";
      }
    }
    return asked;
  }
};

TEST_F(Services, OnlyWebAndStoreLinksReachTheBrowser) {
  std::vector<std::string> shown;
  set_browser([&](const std::string& address) { shown.push_back(address); });
  for (const char* address :
       {"", "http://", "file:///etc/passwd", "javascript:alert(1)", "--help", " https://a.example",
        "https://a.example/`id`", "https://a.example/a b", "https://a.example/\n", "https:///a"}) {
    open_link(address);
  }
  // The explicit length keeps the zero byte and the b after it; without it the string would end at
  // the slash and be a valid address.
  open_link(std::string("https://a.example/\0b", 20));
  settings().application_id = "org.example";
  open_store_page();
  EXPECT_THAT(shown, IsEmpty());

  open_link("HTTPS://a.example/p?x=1&y=%20#z");
  settings().store_prefix = "market://details?id=";
  open_store_page();
  EXPECT_THAT(shown,
              ElementsAre("HTTPS://a.example/p?x=1&y=%20#z", "market://details?id=org.example"));
  EXPECT_EQ(opened_links(), shown);
}

TEST_F(Services, RatingAsksRarelyAndOnlyWithAStore) {
  // These ten starts pass without a store, so the first run that has one may ask at once.
  for (int run = 0; run < 10; ++run) EXPECT_FALSE(asks_in_next_run());

  settings().store_prefix = "https://store.example/";
  std::vector<int> asked_in;
  for (int run = 0; run < 30; ++run) {
    if (!asks_in_next_run()) continue;
    asked_in.push_back(run);
    tap(find("Close"));
    EXPECT_FALSE(find("Rate popup"));
  }
  // Closing the popup puts the question off for five runs, and after the third time it is not
  // asked again in the 19 runs left.
  EXPECT_THAT(asked_in, ElementsAre(0, 5, 10));
  EXPECT_THAT(opened_links(), IsEmpty());
}

TEST_F(Services, WhoeverHasRatedIsNotAskedAgain) {
  settings() = {.store_prefix = "https://store.example/", .application_id = "game"};
  for (int run = 1; run <= 30; ++run) {
    ASSERT_EQ(asks_in_next_run(), run == Rating::kStartsBeforeAsking);
    // The button is there only in the run that asked; the runs after it must neither ask nor open
    // the store again.
    if (find("Rate")) tap(find("Rate"));
  }
  EXPECT_THAT(opened_links(), ElementsAre("https://store.example/game"));
}

}  // namespace
}  // namespace gloop
