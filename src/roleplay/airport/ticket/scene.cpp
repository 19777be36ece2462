// The ticket desk: the screen on the left, the passenger in the middle, the printer on the right.

#include "engine/widgets/button.h"
#include "kit/kit.h"
#include "roleplay/airport/ticket/ticket_data_manager.h"
#include "roleplay/people.h"
#include "roleplay/signs.h"

namespace gloop {
namespace {

constexpr Vec2 kScreen{-1.75f, 1.68f};
constexpr Vec2 kPrinter{3.2f, 0.2f};
constexpr Vec2 kDestination{0.42f, -0.82f};  // on a ticket

void add_screen(TicketDataManager& desk) {
  const Prop screen =
      spawn("Screen").at(kScreen).picture(kAirport("screen", "pink"), order::kTable);
  screen.spawn("Prompt").at({-0.3f, 0.82f}).picture({}, kScreenOrder);
  screen.spawn("Mark").at({1.25f, 0.82f}).picture({}, kScreenOrder).hidden();
  add_idle_face(kScreen, [screen] { return !screen.child(0).active(); });
  desk.LcdItemsP = screen;
  desk.TickCrossShow = tick_and_cross();
  for (const std::string entry : {"seat", "name", "city", "destination", "amount"}) {
    desk.EnterTextSps.push_back(kAirport("ask_" + entry));
  }

  desk.HintText = add_hint(kScreen + Vec2{-0.42f, 0});
  const Prop field = spawn("Entry").at(kScreen + Vec2{-0.42f, -0.75f});
  const Prop enter = field.spawn("Check").at({1.65f, 0}).picture(kSigns("enter"), kScreenOrder + 4);
  enter.with<Button>(desk.object(), "EnterTicketData");
  desk.TicketEntry = add_field(field, 2.2f, desk.HintText, enter);
}

void add_tickets(TicketDataManager& desk) {
  // Above the printer and clear of the passenger's head, while it is filled in.
  const Prop ticket = spawn("Ticket").at({3.55f, 2.9f}).scaled(0.8f).picture({}, order::kTable + 1);
  ticket.spawn("Destination").at(kDestination).picture({}, order::kTable + 2);
  desk.Ticket = ticket.inactive();

  constexpr float kStretch = 1 / TicketDataManager::kPrintedScale;
  spawn("Printer").at(kPrinter).picture(kAirport("ticket_printer"), order::kTable);
  const Prop printed = spawn("Printed ticket").at(kPrinter);
  desk.TicketRecipte = add_paper(printed, {}, order::kTable + 1, TicketDataManager::kPrintedScale);
  printed.spawn("Destination")
      .at({kDestination.x, kDestination.y * kStretch})
      .scaled(1, kStretch)
      .picture({}, order::kTable + 2);

  desk.TicketsData = kAirport.variants("ticket", kPassengers);
  desk.CountryNames = kAirport.variants("destination", kCountries);
}

}  // namespace

void build_ticket_desk() {
  set_stage(kAirport("hall", "yellow"));
  add_counter({-2.3f, -1.3f}, "pink", "ben");
  auto& desk = add_controller<TicketDataManager>();
  desk.Charcters = add_figures(spawn("Passengers"), {5.6f, -1.4f}, 0.5f);
  desk.SeatNumbers = {"3", "7", "12", "5", "9", "14"};
  desk.Names.assign(kPassengers.begin(), kPassengers.end());
  desk.CityNames = {"rio", "oslo", "lagos", "paris", "york", "delhi"};
  desk.Travelto.assign(kCountries.begin(), kCountries.end());
  desk.Amount = kFares;

  add_screen(desk);
  add_tickets(desk);
  // Over the window, as at the visa desk: the rosette where the ticket was filled in, above the
  // printer, and the next button above the passenger.
  desk.add_end_signs({3.55f, 2.32f}, scene_index() + 1, {1.0f, 2.35f}, 0.75f);
}

}  // namespace gloop
