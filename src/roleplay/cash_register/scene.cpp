// The corner shop: the till on the left, the customer behind the belt on the right.

#include "engine/physics/picking.h"
#include "engine/widgets/plate.h"
#include "kit/kit.h"
#include "roleplay/cash_register/calculator.h"
#include "roleplay/cash_register/cash_registry.h"
#include "roleplay/cash_register/drop_targets.h"
#include "roleplay/goods.h"
#include "roleplay/people.h"
#include "roleplay/signs.h"
#include "shared/drag_new1.h"

namespace gloop {
namespace {

constexpr Folder art{"roleplay/cash_register"};
constexpr Folder kBeltGoods{"roleplay/cash_register/goods"};  // drawn as large as they ride
constexpr std::array kCustomers{"ben", "kim", "ola"};
constexpr std::array kTreats{"banana", "grapes", "carrot", "cheese", "donut",
                             "cookie", "melon",  "berry",  "juice",  "lolly"};

constexpr Vec2 kTill{-3, -0.35f};
constexpr Vec2 kBeltStop{-0.35f, -0.85f};
constexpr Vec2 kWallet{0.45f, 0.6f};
constexpr float kPackY = -1.68f;      // the bag stands on its shelf
constexpr float kBagMiddle = -0.45f;  // the bag is drawn this far left of its pivot
constexpr int kDrawerOrder = 10;
constexpr int kTillOrder = 30;
constexpr int kCarriedOrder = 50;

// The drawer may move while a coin is held, so the coin goes back to its well, wherever that is.
class CoinDrag : public DragBase {
 public:
  CoinDrag() : DragBase(Cursor::AlwaysShown) {}

 private:
  void picked_up() override { well_ = object().local_position(); }
  void let_go() override { object().set_local_position(well_); }

  Vec3 well_;
};

// Keeps the hint for the change on the largest coin that is due.
class ChangeHint : public Component {
 public:
  void on_frame() override {
    if (!object().sprite().enabled()) return;
    const float change = find_component<Calculator>().ReturnCash;
    for (const Coin& coin : kCoins) {
      if (static_cast<float>(coin.value) <= change) {
        object().set_position(find(coin.place).position());
      }
    }
  }
};

// Bobs while it is on its way.
class Walker : public Component {
 public:
  void on_frame() override { object().clips().set_enabled(object().take_changed()); }
};

// Answers every press of a key: the one that is due gives way, and the others shake their heads.
class KeyFeel : public Component {
 public:
  // A button that swells takes a second finger while the first has slid off, and would type twice.
  void on_create() override { object().get<TouchButton>().targetScale = 1; }

  void on_frame() override {
    for (const Touch& touch : input().touches()) {
      if (touch.phase != TouchPhase::Began || object_under(touch.position) != object()) continue;
      if (object().get<TouchButton>().enabled()) {
        object().punch_scale({-0.15f, -0.15f}, 0.25f, 2);
      } else {
        object().punch_rotation({0, 0, 14}, 0.4f, 6);  // a quick shake of the head
        chime("tick");
      }
    }
  }
};

// A hidden label on a board that comes and goes with it.
Prop add_notice(std::string name, Vec2 at, Color color) {
  const Prop label = spawn(std::move(name)).at(at).text("", {.size = 0.34f}, 22).hidden();
  label.spawn("rim").with<Plate>(Rect::around({}, {2.06f, 0.58f}), kWhite, 20, 0.29f);
  label.spawn("board").with<Plate>(Rect::around({}, {1.96f, 0.48f}), color, 21, 0.24f);
  for (const Prop part : label.children()) part.with<ShownWith>(label);
  return label;
}

void add_keys(const Object& calculator) {
  const Prop keys = spawn("cal").at({kTill.x - 0.36f, kTill.y + 0.32f, -1});
  const auto key = [&](const std::string& legend, float column, float row, int number) {
    const Prop cap = keys.spawn("Key " + legend).at({column * 0.72f, row * -0.72f});
    return add_key(cap, kSigns("key", "white"), legend, calculator, "Digits", number);
  };
  key("0", -1, 3, Calculator::kZeroKey);
  for (int digit = 1; digit <= 9; ++digit) {
    const auto [row, column] = std::div(digit - 1, 3);
    key(std::to_string(digit), static_cast<float>(column - 1), static_cast<float>(row), digit);
  }
  key(".", 0, 3, Calculator::kPointKey);
  const Prop plus = key("+", 2, 1, Calculator::kPlusKey);
  plus.set_name("Plus");
  plus.sprite().set(kSigns("key", "orange"));
  add_key(keys.spawn("Total").at({1.08f, -2.16f}), kSigns("long_key"), "Total", calculator,
          "TotalAll");
  // Only the key that is due takes a press, so the bill is always right.
  for (const Prop each : keys.children()) each.off<TouchButton>().with<KeyFeel>();
}

void add_till(Calculator& till) {
  const Prop body = Prop(till.object()).at(kTill).picture(art("till"), kTillOrder);
  const auto display = [&](const char* name, Vec2 at, const char* text, TextStyle style) {
    return body.spawn(name).at(at).text(text, style, kTillOrder + 1);
  };
  till.CalScreen = display("CalScreen", {1.22f, 1.25f}, "0", {.size = 0.6f, .align = Align::Right});
  till.BillText = display("BillText", {-1.25f, 1.25f}, "Bill : 0",
                          {.size = 0.3f, .color = rgb(0x2fa346), .align = Align::Left});
  till.BillText1 = display("BillText1", {0.6f, 2.25f}, "Bill : 0", {.color = rgb(0x9dffc9)});
  till.WalletAmount = add_notice("WalletAmount", {-0.2f, 1.75f}, rgb(0xd2fbb0));
  till.RemainingBalancetext = add_notice("Change", {-0.1f, -1.1f}, rgb(0xffe066));
  add_keys(body);

  const Clip hop = Clip(1).swing(Channel::PoseY, 0, 1);
  for (const int note : {0, 1}) {
    till.Paisay[note] = spawn("Note")
                            .at(kWallet + Vec2{-0.25f, 0.35f})
                            .picture(art(note == 0 ? "note10" : "note20"), kDrawerOrder + 1)
                            .clip(hop)
                            .off<ClipPlayer>()
                            .as_template();
  }
}

void add_belt(CashRegistry& registry) {
  const Prop belt = spawn("Belt").at({1.7f, -1.08f}).picture(art("slats"), order::kTable + 1);
  belt.clip(Clip(0.1f).looping().track(Channel::PoseX, {{0, 0.3f}, {0.1f, -0.3f}}, Ease::Linear));
  belt.off<ClipPlayer>();

  for (const Good& good : kGoods) registry.ShopItems.push_back(kBeltGoods(good.name));
  for (const char* treat : kTreats) registry.ShopItems.push_back(kBeltGoods(treat));
  const auto ride = [](Object good) { return good.move_x(kBeltStop.x, 1).ease(Ease::Linear); };
  registry.Item = spawn("Good")
                      .tagged("Price")
                      .at({5.4f, kBeltStop.y})
                      .picture(registry.ShopItems[0], kCarriedOrder)
                      .touch_box()
                      .off<BoxCollider>()
                      .with<DragNew1>()
                      .with<TweenAnimation>(ride, true)
                      .as_template();

  const Prop price = spawn("TagText").at(kBeltStop + Vec2{0.06f, 1.4f});
  registry.TagText = price.text("", {.size = 0.52f}, 6).hidden();
  price.spawn("tag").at({-0.08f, 0}).picture(art("price_tag"), 5).with<ShownWith>(price);

  // Drawn left of its pivot, so that it is out of sight where it waits away and well clear of the
  // edge where it waits open.
  const Prop pack = spawn("Pack").at({CashRegistry::kPackAwayX, kPackY});
  pack.picture(art("bag"), 5).trigger({1.6f, 1.8f}, {kBagMiddle, 0}).with<packCollide>();
}

void add_customer(CashRegistry& registry) {
  spawn("ChracObj");
  registry.Charactersss = kPeople.variants("customer", kCustomers);
  registry.Chrac =
      spawn("Customer")
          .at({6.2f, 0.05f})
          .scaled(1.25f)
          .picture(registry.Charactersss[0], order::kTable - 1)
          .clip(Clip(0.3f).looping().swing(Channel::PoseY, 0, 0.07f))
          .with<Walker>()
          .with<TweenAnimation>([](Object who) { return who.move_x(1.75f, 1.8f); }, true)
          .as_template();
  registry.Reciept = spawn("Receipt")
                         .at({kTill.x - 1, kTill.y + 1.86f})  // out of the printer's slot
                         .scaled(0.8f, 0)
                         .picture(kGoodsArt("receipt"), kTillOrder + 2)
                         .as_template();
  registry.Beg =
      spawn("Full bag").at({5.7f, kPackY}).picture(kGoodsArt("full_bag"), 5).as_template();
}

void add_money(CashRegistry& registry) {
  const Prop tray = spawn("Tray").at({0.85f, CashRegistry::kTrayShutY});
  tray.picture(art("drawer"), kDrawerOrder).sound(sfx("cash_drawer"));

  const Prop wallet = spawn("Wallet").at(kWallet).picture(art("wallet"), 4).clip(bob());
  registry.Wallet = wallet.trigger({1.6f, 1.4f}).inactive();
  auto& purse = wallet.add<WalletCollide>();
  for (std::size_t kind = 0; kind < kCoins.size(); ++kind) {
    const Coin& coin = kCoins[kind];
    // The wells lie as high in the open drawer as the notes above them leave room for, so that a
    // coin in one stands clear of the strip where a wrist rests.
    tray.spawn(coin.place).at({1.25f * (static_cast<float>(kind) - 1), -0.33f});
    purse.Rupess[kind] = spawn("Coin" + std::to_string(coin.value))
                             .tagged(coin.tag)
                             .picture(art("coin" + std::to_string(coin.value)), kCarriedOrder)
                             .touch_box()
                             .with<CoinDrag>()
                             .as_template();
    purse.refill(kind);
  }
}

void add_hints(CashRegistry& registry) {
  const Prop pointer = hint_hand("HandIndi", {}).hidden();
  pointer.spawn("ring").scaled(0.85f).picture(kFx("ring"), order::kHint - 1).clip(pulse());
  Prop(pointer.child(0)).tinted(rgb(0xffc21f)).hidden();
  registry.HandIndi = pointer;

  hint_hand("HandNew", kBeltStop, Gesture::drag_to({CashRegistry::kPackOpenX + kBagMiddle, kPackY}))
      .hidden();
  hint_hand("HandNew1", {}, Gesture::drag_to(kWallet))
      .with<ChangeHint>()
      .clip(Clip(2).looping().swing(Channel::Alpha, 0.85f, 1))
      .off<SpriteRenderer, ClipPlayer>();
}

}  // namespace

void build_cash_register() {
  set_scenery(art("shop"));
  spawn("counter").picture(art("counter"), order::kTable);
  spawn("counter end").picture(art("counter_end"), 6);
  spawn("Scale").at({3.92f, -0.38f}).picture(art("scale"), order::kTable);
  spawn("Sweets").at({2.85f, -0.36f}).picture(art("sweets_jar"), order::kTable + 1);

  auto& registry = add_controller<CashRegistry>();
  add_controller<CashManager>();
  home_button(registry.object(), "Buttons", 2);
  end_buttons(overlay().spawn("Corner").at({4.2f, 2.6f}).scaled(0.78f), registry.object(),
              "Buttons", {.store = 3, .replay = 1}, {1.3f, 0});
  if (find("end store")) find("Corner").set_local_position({3.7f, 2.6f});

  add_till(add_controller<Calculator>());
  add_belt(registry);
  add_customer(registry);
  add_money(registry);
  add_hints(registry);
}

}  // namespace gloop
