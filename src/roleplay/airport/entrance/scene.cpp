// The airport's way in: the luggage scanner on the left, the doors and the body check on the right.

#include "kit/kit.h"
#include "roleplay/airport/entrance/entrance_manager.h"
#include "roleplay/people.h"
#include "roleplay/signs.h"

namespace gloop {
namespace {

constexpr std::array kForbidden{"scissors", "hammer", "cracker", "lotion", "battery"};
constexpr int kDoorOrder = 5;
constexpr int kMachineOrder = 12;
constexpr int kOpenBagOrder = 20;
constexpr Vec2 kDoorway{2.05f, 2.3f};  // between the open doors, above the body check

Prop add_status(const Prop& prop) {
  return prop.picture({}, kMachineOrder + 4).clip(pulse()).off<SpriteRenderer, ClipPlayer>();
}

// Child 0 is its frame. Child 1 is its beam, which hangs from `top` and is `size` when it is out.
Prop add_machine(const char* name, Vec2 at, const char* picture, float top, Vec2 size) {
  const Prop machine = spawn(name).at(at).looping_sound(sfx("oven_hum"));
  machine.spawn("frame").picture(kAirport(picture), kMachineOrder);
  const Prop beam = machine.spawn("beam").at({0, top}).scaled(1, 0);
  beam.picture(kAirport("beam"), kMachineOrder + 2).sprite().pose.scale = {size.x / 1.56f, size.y};
  return machine;
}

void add_body_check(EntranceManager& desk) {
  const Prop gate = add_machine("Body check", {2.61f, -1.45f}, "gate", 1.78f, {1.56f, 2.95f});
  const Prop post = gate.spawn("post").at({-2.05f, -0.2f}).picture(kAirport("post"), kMachineOrder);
  add_status(gate.spawn("status").at({0, 2.15f}));
  desk.CheckMachine = gate;

  const Prop button = post.spawn("Start").picture(kAirport("start"), kMachineOrder + 1);
  button.with<FaintUntil>([button] { return button.get<TouchButton>().enabled(); });
  desk.OnBt = guide(make_button(button, desk.object(), "OnbtClick"), Gesture::tap());
}

void add_luggage_scanner(EntranceManager& desk) {
  spawn("Belt").at({-1.72f, -1.05f}).picture(kAirport("belt"), order::kTable);
  desk.ScanMachine = add_machine("Scanner", {-1.72f, -1}, "luggage_scanner", 1.18f, {2.04f, 1.9f});

  const Prop screen =
      spawn("LCD").at({-1.95f, 1.8f}).picture(kAirport("scan_screen"), kMachineOrder);
  add_status(screen.spawn("status").at({0, 0.42f}));
  for (const float x : {-0.76f, 0.0f, 0.76f}) {
    screen.spawn("found").at({x, -0.31f}).picture({}, kMachineOrder + 1).hidden();
  }
  desk.LCD = screen;
  desk.CheckingM = kAirport("checking");
  desk.ClearM = kAirport("clear");
  desk.DetectL = kAirport("detected");
  for (const std::string name : kForbidden) {
    desk.DetectedLuggage.push_back(kAirport("found_" + name));
    desk.ItemsShown.push_back(kAirport(name));
  }
}

// A close look into the bag, which grows beside the scanner's screen, over the windows: the
// scanner and the passenger stay in sight. The bin for what may not fly stands at the gate.
Prop add_open_bag(const std::vector<Object>& closed, const Object& start) {
  const Prop bag = spawn("OpenBag").at({2.15f, 2.05f});
  for (int i = 0; i < kFaultyItems; ++i) {
    const Prop item = bag.spawn("Item" + std::to_string(i + 1)).tagged("Shop1");
    item.at({-1.05f + 1.05f * static_cast<float>(i), -0.25f}).picture({}, kOpenBagOrder + 2);
    item.box({1, 1}).clip(bob()).off<SpriteRenderer, BoxCollider>();
  }
  const Prop tray = spawn("Tray").at({3.26f, -1.91f}).picture(kAirport("tray"), kOpenBagOrder + 1);
  tray.trigger({2.2f, 2}, {0.45f, 0.2f}).with<FaultyLugDetection>();
  // Once the bin holds all that may not fly, the post of the Start button, long done with, sinks
  // into the floor while the bag closes, and leaves its place to the next button.
  const Prop post = start.parent();
  post.with<Once>([tray] { return tray.get<FaultyLugDetection>().FaultyCounter == kFaultyItems; },
                  [post] { post.move_y(-6, 0.6f).ease(Ease::InBack).delay(1); });
  for (int i = 0; i < kFaultyItems; ++i) guide_to(bag.child(i), tray);
  for (std::size_t owner = 0; owner < closed.size(); ++owner) {
    bag.spawn("look")
        .picture(kAirport("open_bag", kPassengers[owner]), kOpenBagOrder)
        .with<ShownWith>(closed[owner]);
  }
  return bag.scaled(0);
}

}  // namespace

void build_airport_entrance() {
  set_stage(kAirport("entrance_hall"));
  auto& desk = add_controller<EntranceManager>();
  desk.Charcters = add_figures(spawn("Passengers"), {2.3f, 1.15f}, 0.28f);
  for (const char* name : kPassengers) {
    const Prop bag = spawn("Bag").at({1.3f, 0.8f}).scaled(0.65f);
    desk.Bags.push_back(bag.picture(kAirport("suitcase", name), kBodyOrder).inactive());
  }
  desk.Door1 = spawn("Door1").at({1.38f, 1.57f}).picture(kAirport("door"), kDoorOrder);
  desk.Door2 = spawn("Door2").at({2.72f, 1.57f}).picture(kAirport("door"), kDoorOrder);

  add_body_check(desk);
  add_luggage_scanner(desk);
  desk.OpenBag = add_open_bag(desk.Bags, desk.OnBt);
  // The rosette comes into the doorway, over the body check; the next button where Start stood.
  desk.add_end_signs(kDoorway, scene_index() + 1, {0.56f, -1.45f}, 0.75f);
}

}  // namespace gloop
