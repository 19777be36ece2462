// The checkout: the screen above the belt, the scanner beside it, the market's door on the right.
// All that the child looks at while typing stays above the keyboard, which docks below the belt.

#include "engine/widgets/button.h"
#include "kit/kit.h"
#include "roleplay/checkout/cash_reg_m.h"
#include "roleplay/goods.h"
#include "roleplay/people.h"
#include "roleplay/signs.h"
#include "roleplay/supermarket/shopping_manager.h"

namespace gloop {
namespace {

constexpr Folder art{"roleplay/checkout"};
constexpr Vec2 kMonitor{-0.35f, 1.75f};
constexpr float kBelt = -0.6f;              // the y of the goods on it
constexpr Vec2 kCounter{0, kBelt + 1.75f};  // the goods ride 1.75 below its pivot
constexpr Vec2 kScanner{-3.95f, 0.85f};     // over the end of the belt
constexpr float kScannerSize = 0.8f;
constexpr Vec2 kPrinter{1.3f, -1.55f};  // in the front of the counter
constexpr int kCounterOrder = 8;

// The sign of a search stays after the result, but it turns only while the search runs.
class Spinner : public Component {
 public:
  void on_frame() override {
    if (find_component<CashRegM>().searching()) object().turn(-6);
  }
};

void add_arrival(CashRegM& till) {
  const Prop rickshaw = spawn("Riksha").at({6, 1.15f}).scaled(0.85f);
  rickshaw.picture(art("rickshaw"), order::kTable).move_x(3.55f, 1.2f).id("1").pause();
  spawn("Door post").at({4.6f, 0}).picture(art("door_post"), order::kTable + 1);

  till.Charcters = add_figures(spawn("Shoppers"), {3.7f, 1.35f}, 0.19f);
  const Prop shopper = till.Charcters.at(ShoppingManager::instance().PrevSelectedChar.value_or(0));
  till.chrac0 = shopper.hidden();
  shopper.clips().enable();
  const Tween walk = shopper.move_to({3.3f, -0.95f}, 1.5f).ease(Ease::Linear).id("1").pause();
  walk.on_complete(&till, [shopper] {
    shopper.clips().rewind();
    shopper.clips().disable();
  });
  shopper.scale_to({kLifeSize, kLifeSize}, 1.5f).ease(Ease::Linear).id("2").pause();

  Prop(till.object())
      .clip(Clip(3).event(0.1f, "FstMove").event(1.4f, "secondmove").event(2.9f, "Chaaracmove"));
}

// The goods that were bought queue on the belt in the order of the bill, all within reach.
void add_goods(CashRegM& till, const Object& scanner) {
  for (const auto& [name, price] : kGoods) {
    const Prop good = spawn(name).picture(kGoodsArt(name), kScreenOrder + 20).touch_box();
    till.ShoppedThings.push_back(guide_to(good, scanner).inactive());
    till.SearchItems.emplace_back(name);
    till.prices.push_back(price);
  }
  float x = -2.2f;
  for (const int item : ShoppingManager::instance().ShopedIndexs) {
    till.ShoppedThings.at(item).set_position({std::exchange(x, x + 1.1f), kBelt});
  }
}

Prop add_search(CashRegM& till, const Prop& monitor) {
  const Prop panel = monitor.spawn("Search").at({-1.4f, 0.12f});
  till.HintText = add_hint(kMonitor + Vec2{-1.3f, 0.84f});
  const Prop button = panel.spawn("SearchButton").at({1.52f, 0});
  button.picture(art("search"), kScreenOrder + 4).with<Button>(till.object(), "SearchOk");
  till.ShopItemField = add_field(panel.spawn("SearchField"), 2, till.HintText, button,
                                 [&till] { return !till.searching() && !find("Indicator"); });
  till.ShopItemField.get<InputField>().tapped.send(till.object(), "inputfieldclicked");
  till.indiii = add_arrow("indiii", kMonitor + Vec2{-2.5f, 0.1f}, 90).inactive();
  till.indiii.show();

  const Prop spinner = panel.spawn("Searching").at({0, -0.85f});
  till.SearchingIndicator =
      spinner.picture(art("searching"), kScreenOrder).with<Spinner>().inactive();
  till.FoundIndicators = tick_and_cross();
  till.TickCross = monitor.spawn("TickCross").at({-1.4f, -0.73f}).picture({}, kScreenOrder + 1);
  till.TickCross.hide();
  till.AfterShopText = monitor.spawn("Found").at({-1.4f, 0.15f});
  Prop(till.AfterShopText).text("", {.size = 0.6f, .color = rgb(0x2fa346)}, kScreenOrder);
  return till.InputSearch = panel;
}

Prop add_bill_button(CashRegM& till, const Prop& monitor) {
  const Prop button = monitor.spawn("AddToBill").at({0.1f, -0.76f, -1});
  button.picture(art("add"), kScreenOrder + 5).with<FaintUntil>([&till] {
    return !till.AfterShopText.label().text.empty();
  });
  till.AddtoBillBt = make_button(button, till.object(), "AddTobill").off<TouchButton>();
  return guide(button, Gesture::tap(),
               [&till] { return !till.AfterShopText.label().text.empty(); });
}

Prop add_bill(CashRegM& till, const Prop& monitor) {
  const Prop bill = monitor.spawn("Bill").at({1.64f, 0}).picture(art("bill"), kScreenOrder);
  const auto column = [&](const char* name, float x, Align align) {
    const Prop rows = bill.spawn(name).at({x, 0.87f});
    for (int row = 0; row < kListLength; ++row) {
      rows.spawn("row")
          .at({0, -0.42f * static_cast<float>(row)})
          .text("", {.size = 0.33f, .align = align}, kScreenOrder + 1);
    }
    return rows;
  };
  till.ItemsNametxtP = column("Names", -0.76f, Align::Left);
  till.ItemsPricetxtP = column("Prices", 0.76f, Align::Right);
  till.TotalBill = bill.spawn("TotalBill")
                       .at({0.74f, -0.85f})
                       .text("", {.size = 0.42f, .align = Align::Right}, kScreenOrder + 1);
  return bill;
}

Prop add_scanner() {
  const Prop station = spawn("Station");
  const Prop scanner = station.spawn("Scanner").at(kScanner).scaled(kScannerSize);
  scanner.picture(art("scanner"), kCounterOrder + 1).trigger({1.6f, 1.3f}, {0, 0.1f});
  // The scanned goods go into a bag in front of the counter.
  const Prop bag = station.spawn("Bag").at({-3.4f, -2.2f}).scaled(0.68f);
  bag.picture(kGoodsArt("full_bag"), kCounterOrder + 1).inactive();
  scanner.spawn("glitter4").emits(sparkle_burst(), order::kEffects);
  add_arrow("CashRegIndi", kScanner + Vec2{0.75f, 0.2f}, -90);

  spawn("Printer").at(kPrinter).picture(art("printer"), kCounterOrder + 1);
  add_paper(spawn("RECIETE").at(kPrinter), kGoodsArt("receipt"), kCounterOrder + 3, 0.25f);
  spawn("RECIETEBILLTXT").at(kPrinter + Vec2{0, 0.3f}).text("", {}, kCounterOrder + 4).hidden();
  return scanner;
}

// Once the bill is paid the search has done its work: the screen clears beside the bill, and the
// rosette and the next button come onto it, clear of the belt, the printer and the shopper.
void add_end_screen(CashRItemDetection& detection, CashRegM& till, const Prop& monitor) {
  const Prop rosette = add_done_sign({}, true, 0.72f).under(monitor).at({-1.7f, 0.15f});
  const Prop next = add_waiting_next({}, till.object(), "NextClick").under(monitor);
  detection.Indicator = rosette;
  detection.NextBt = next.at({-0.05f, 0, kNextWaits.z});
  const std::vector<Object> done{till.InputSearch, till.AddtoBillBt, till.TickCross};
  monitor.with<Once>([rosette] { return rosette.active(); },
                     [done] {
                       for (const Object& part : done) part.scale_to({0, 0}, 0.15f);
                     });
}

}  // namespace

void build_checkout() {
  set_stage(art("market"));
  spawn("counter").at(kCounter).picture(art("counter"), kCounterOrder);
  auto& till = add_controller<CashRegM>();
  add_arrival(till);

  const Prop scanner = add_scanner();
  add_goods(till, scanner);
  // Its stand goes down behind the counter.
  const Prop monitor = spawn("Monitor").at(kMonitor).picture(art("monitor"), kCounterOrder - 1);
  till.ALL = {add_bill_button(till, monitor), add_search(till, monitor), add_bill(till, monitor)};
  for (const Object& part : till.ALL) part.deactivate();

  add_idle_face(kMonitor, [bill = till.ALL.back()] { return !bill.active(); });

  auto& detection = scanner.add<CashRItemDetection>();
  detection.SearchField = till.InputSearch;
  add_end_screen(detection, till, monitor);
}

}  // namespace gloop
