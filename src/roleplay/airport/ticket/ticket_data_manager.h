#pragma once

#include "roleplay/airport/desk.h"
#include "roleplay/typing.h"

namespace gloop {

// The price of each passenger's ticket.
inline const Texts kFares{"10", "20", "30", "40", "50", "60"};

// The ticket desk: five entries are typed into one field, and the ticket is printed.
class TicketDataManager : public Desk {
 public:
  static constexpr int kEntries = 5;
  static constexpr float kPrintedScale = 0.26f;

  // What the luggage desk reads of the last visit. The start values serve if there has been none.
  struct Published {
    int PrevSelectedChar = 0;
    Texts Amount = kFares;
  };
  static Published& instance() { return run_state<Published>(); }

  TicketDataManager() { handle("EnterTicketData", &TicketDataManager::EnterTicketData); }

  Texts SeatNumbers, Names, CityNames, Amount;  // by character index
  std::vector<Sprite> TicketsData;              // likewise
  Texts Travelto;                               // by country number minus 1
  std::vector<Sprite> CountryNames;             // likewise
  std::vector<Sprite> EnterTextSps;             // the prompt of each entry
  std::vector<Sprite> TickCrossShow;
  Object TicketEntry;            // the field
  Object Ticket, TicketRecipte;  // being filled in, and printed; child 0 is the destination
  Object LcdItemsP;              // child 0 is the prompt, child 1 the mark
  Object HintText;

  int TraveltoSelected = 0;
  int TextCounter = 0;  // the current entry; kEntries when all are done

  void EnterTicketData();

  void on_create() override;
  void on_start() override { walk_in({0.89f, -0.92f}, 0.55f); }
  void on_frame() override;

 private:
  struct Entry {
    const Texts* answers;
    int expected;
    InputField::Content content;
  };
  Entry entry() const;
  InputField& field() const { return TicketEntry.get<InputField>(); }
  Object prompt() const { return LcdItemsP.child(0); }
  Object mark() const { return LcdItemsP.child(1); }

  void arrived() override;
  void NextEntryInvoke();
  void NextActive() { finish(); }
};

}  // namespace gloop
