/*
 * Finds each typed field in its own answer list and logs whether all three lie at the same index,
 * as 2, 2, 2 do.
 */
#include "roleplay/airport/visa/passport_form.h"

namespace gloop {

void PassportForm::OkCheck() const {
  const int number = position_in(Pnumbers, PNumber.get<InputField>().text());
  const int name = position_in(ChNames, ChName.get<InputField>().text());
  const int date = position_in(Dates, Date.get<InputField>().text());
  if (number < 0 || name < 0 || date < 0) return log("Not Found");
  log(number == name && name == date ? "I Found it" : "Inner Not Found");
}

}  // namespace gloop
