/*
 * Takes five typed entries through one field, with TextCounter as the shared cursor. While the
 * field has focus, on_frame() shows the current answer as a hint; the EnterTicketData message then
 * judges the text. A right answer moves the cursor on, and NextEntryInvoke() follows a second
 * later, either to clear the field for the next prompt or, after the fifth entry, to print the
 * ticket and finish.
 */
#include "roleplay/airport/ticket/ticket_data_manager.h"

#include "roleplay/airport/token/token_manager.h"
#include "roleplay/signs.h"
#include "roleplay/supermarket/shopping_manager.h"

namespace gloop {

void TicketDataManager::on_create() {
  const TokenManager::Published& token = TokenManager::instance();
  // The token desk's passenger counts only if the shopping visit has published none.
  admit(ShoppingManager::instance().PrevSelectedChar.value_or(token.PrevSelectedChar));
  // An index, not a country number: country 3 gives 2, and both country 1 and no choice give 0.
  TraveltoSelected = token.destination();
  instance() = {PrevSelectedChar, Amount};

  for (const Object& ticket : {Ticket, TicketRecipte}) {
    ticket.sprite().set(TicketsData.at(PrevSelectedChar));
    ticket.child(0).sprite().set(CountryNames.at(TraveltoSelected));
  }
  prompt().sprite().set(EnterTextSps.at(0));
  prompt().deactivate();
  TicketEntry.deactivate();
}

void TicketDataManager::arrived() {
  field().enable();
  TicketEntry.activate();
  Ticket.activate();
  prompt().activate();
}

TicketDataManager::Entry TicketDataManager::entry() const {
  using enum InputField::Content;
  const std::array<Entry, kEntries> entries{{{&SeatNumbers, PrevSelectedChar, WholeNumber},
                                             {&Names, PrevSelectedChar, AnyText},
                                             {&CityNames, PrevSelectedChar, AnyText},
                                             {&Travelto, TraveltoSelected, AnyText},
                                             {&Amount, PrevSelectedChar, WholeNumber}}};
  // at() throws for kEntries, so both callers return before they get here once all entries are
  // done.
  return entries.at(TextCounter);
}

void TicketDataManager::on_frame() {
  if (!field().focused()) return;
  mark().hide();
  show_hint(HintText, true);
  if (TextCounter == kEntries) return;
  const auto [answers, expected, content] = entry();
  field().content = content;
  HintText.label().text = answers->at(expected);
}

void TicketDataManager::EnterTicketData() {
  show_hint(HintText, false);
  if (field().text().empty()) return;
  if (TextCounter == kEntries) return mark().show();

  // Another passenger's answer is in the list too, but at a different index, and so counts as
  // wrong.
  const bool right = position_in(*entry().answers, field().text()) == entry().expected;
  show_verdict(mark(), TickCrossShow, right);
  if (!right) return;
  ++TextCounter;
  call_after(1, [this] { NextEntryInvoke(); });
}

void TicketDataManager::NextEntryInvoke() {
  if (TextCounter != kEntries) {
    field().set_text("");
    prompt().sprite().set(EnterTextSps.at(TextCounter));
    mark().hide();
    return;
  }
  log("Next Scene Came");
  field().disable();
  Ticket.deactivate();
  chime("printer");
  TicketRecipte.scale_y(kPrintedScale, 2)
      .ease(Ease::Linear)
      .on_complete(this, &TicketDataManager::NextActive);
}

}  // namespace gloop
