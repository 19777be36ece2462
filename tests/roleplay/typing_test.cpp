#include <gmock/gmock.h>

#include "drive/survey.h"
#include "roleplay/airport/ticket/ticket_data_manager.h"
#include "roleplay/airport/visa/visa_manager.h"
#include "roleplay/checkout/cash_reg_m.h"
#include "routes/support/roleplay.h"

namespace gloop {
namespace {

// How much of a person, from the top of the head down, must show above the keyboard: the face,
// the arms and the body down to the belt.
constexpr float kPersonShown = 0.55f;
constexpr float kSmallestKey = 0.6f;

bool in_view(Rect area) { return kView.intersect(area) == area; }

template <class Manager>
Object person() {
  const Manager& manager = find_component<Manager>();
  return manager.Charcters.at(manager.PrevSelectedChar);
}

// Who is served, the field and the word to copy, all at once, while the child types; and every
// key wholly in view and big enough for a finger.
TEST(Typing, TheKeyboardLeavesThePersonTheFieldAndTheHintInView) {
  const struct {
    const char* scene;
    const char* field;
    std::function<void(Child&)> before;
    std::function<Object()> served;
  } kDesks[] = {
      {"7CashRegister", "SearchField", [](Child&) {}, person<CashRegM>},
      {"VisaDesk", "Number",
       [](Child& child) {
         child.tap("HandScanner");
         child.tap("Photo");
       },
       person<VisaManager>},
      {"TicketDesk", "Entry", [](Child&) {}, person<TicketDataManager>},
  };
  for (const auto& [scene, field, before, served] : kDesks) {
    Child child(Trial{scene});
    before(child);
    child.tap(field);
    child.wait(0.5f);
    ASSERT_TRUE(child.sees("Keys")) << scene;
    const float board_top = drawn_area(find("Keys"))->top;

    for (const Object& key : find("Keys").children()) {
      const Rect area = press_area(key).value();
      EXPECT_TRUE(in_view(area)) << scene << ": " << key.name();
      EXPECT_GE(std::min(area.width(), area.height()), kSmallestKey - 0.005f) << key.name();
    }
    const Rect hint = drawn_area(find("HintBox")).value();
    EXPECT_GE(hint.bottom, board_top) << scene;
    EXPECT_TRUE(in_view(hint)) << scene;
    EXPECT_GE(press_area(find(field))->bottom, board_top) << scene;
    const Rect body = drawn_area_with_children(served()).value();
    EXPECT_GE(body.top - kPersonShown * body.height(), board_top) << scene;
    EXPECT_LE(body.top, kView.top) << scene;
    if (try_find_component<CashRegM>()) {
      EXPECT_GE(drawn_area(find_all_tagged("Shop1").at(0))->bottom, board_top)
          << "the good being named";
    }
  }
}

}  // namespace
}  // namespace gloop
