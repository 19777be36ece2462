/*
 * Leads the passenger through a fixed chain of steps: palm scan, photo, face camera, three typed
 * answers, stamp. Timers, tween ends and button messages each start the next step, which switches
 * on what it needs. PrevSelectedChar picks the photo, the passport and the right answers, while
 * the visa's picture comes from the country chosen at the token machine. VisaStampDetection hands
 * control back through VisaStamped(), which ends the desk.
 */
#include "roleplay/airport/visa/visa_manager.h"

#include "roleplay/airport/token/token_manager.h"
#include "roleplay/people.h"
#include "roleplay/signs.h"
#include "shared/drag.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr int kQuestions = 3;

}  // namespace

// Serves both the walk to the desk and the scene's aiming of the scanner arm, so the two stay in
// agreement.
Vec2 VisaManager::spot_of(int character) {
  return character == kAda ? Vec2{1.24f, -0.87f} : Vec2{0.96f, -0.52f};
}

VisaManager::VisaManager() {
  handle("HandMachineClick", &VisaManager::HandMachineClick);
  handle("FaceClick", &VisaManager::FaceClick);
  handle("PassNumberCheck", &VisaManager::PassNumberCheck);
  handle("PassNameCheck", &VisaManager::PassNameCheck);
  handle("PassDateCheck", &VisaManager::PassDateCheck);
}

void VisaManager::on_create() { admit(TokenManager::instance().PrevSelectedChar); }

void VisaManager::on_start() {
  passenger().sprite().order = PrevSelectedChar == kAda ? 3 : 9;
  passenger().child(1).sprite().order = 9;
  walk_in(spot_of(PrevSelectedChar), 0.5f);
}

void VisaManager::arrived() {
  start_pulse(Machine, 1);
  switch_button(Machine, true);
}

void VisaManager::HandMachineClick() {
  stop_pulse(Machine, 0.9f);
  passenger().child(2).activate();
  show_scanning(true);
  chime("scanner");
  call_after(3, [this] { CharacterDetected(); });
}

void VisaManager::show_scanning(bool scanning) const {
  LCDItems.child(kScanLine).clips().set_enabled(scanning);
  LCDItems.child(kScanSign).set_active(scanning);
}

void VisaManager::CharacterDetected() {
  show_scanning(false);
  const Object photo = LCDItems.child(kPhoto);
  photo.sprite().set(CahrsSps.at(PrevSelectedChar));
  photo.show();
  start_pulse(photo, 1.1f);
  switch_button(photo, true);
  chime("ding");
}

void VisaManager::FaceClick() {
  const Object photo = LCDItems.child(kPhoto);
  if (!button_is_on(photo)) return;  // the camera is on its way already
  stop_pulse(photo);
  switch_button(photo, false);
  FaceMachine.move_y(2.19f, 1.5f)
      .ease(Ease::Linear)
      .on_complete(this, &VisaManager::FaceMachineAnimOn);
  // Counted from the tap: the camera takes 1.5 seconds to come down, which leaves 3.5 for its clip
  // of 3.4.
  call_after(5, [this] { PassportRecognized(); });
}

void VisaManager::FaceMachineAnimOn() {
  FaceMachine.clips().enable();
  LCDItems.child(kFaceFrame).activate();
  chime("sparkle");
}

void VisaManager::PassportRecognized() {
  LCDItems.child(kFaceFrame).deactivate();
  PassportDummy.sprite().set(Passports.at(PrevSelectedChar));
  PassportDummy.activate();
  LCDItems.child(kForm).activate();
  InputFieldParent.activate();
  FaceMachine.move_y(4.37f, 1.5f).ease(Ease::Linear);
  chime("page");
}

// Ties together the field, the answers and the mark of one row; index 1 gives ChName, ChNames and
// screen child 6. The field and the answers are references to the desk's own, so disabling the
// field acts on the real one.
VisaManager::Question VisaManager::question(int index) const {
  const Object fields[kQuestions] = {PNumber, ChName, Date};
  const Texts* answers[kQuestions] = {&Pnumbers, &ChNames, &Dates};
  return {fields[index].get<InputField>(), *answers[index], LCDItems.child(kFirstMark + index)};
}

void VisaManager::on_frame() {
  for (int index = 0; index < kQuestions; ++index) {
    const auto [field, answers, mark] = question(index);
    if (!field.focused()) continue;
    // Returning to a field clears its last verdict.
    mark.hide();
    show_hint(HintText, true);
    HintText.label().text = answers.at(PrevSelectedChar);
  }
}

void VisaManager::check(int index) {
  const auto [field, answers, mark] = question(index);
  show_hint(HintText, false);
  if (field.text().empty()) return;
  // An answer that belongs to another passenger is found at that passenger's index and is refused.
  const bool right = position_in(answers, field.text()) == PrevSelectedChar;
  show_verdict(mark, TickCrossShow, right);
  if (!right) return;

  field.disable();
  field.object().child("Check").deactivate();  // or the date could call the stamp a second time
  // Indexes 0 and 1 open the next row; index 2 falls through and sends the stamp to the lectern.
  if (index + 1 < kQuestions) return InputFieldParent.child(index + 1).activate();
  Stamp.move_to({3.38f, -2.05f}, 2)
      .ease(Ease::Linear)
      .on_complete(this, &VisaManager::StampIndicatorOn);
}

void VisaManager::StampIndicatorOn() {
  // Handed out only after the slide has ended, so that the drag and the tween don't both move the
  // stamp.
  hand_out<Drag>(Stamp);
  find("Stampindicator").show();
}

void VisaManager::VisaStamped() {
  const Object visa = PassportDummy.child(0);
  visa.sprite().set(StampsSps.at(TokenManager::instance().destination()));
  visa.show();
  zembra::hit(visa);
  PassportDummy.child(1).activate();
  Stamp.deactivate();
  call_after(1, [this] { NextLoading(); });
}

void VisaStampDetection::on_trigger_enter(Object other) {
  if (other.name() != "stamp") return;
  take(other);
  // Lines the stamp up just above the visa, wherever in the trigger it was let in.
  other.move_to(object().child(0).position() + Vec3{0, 0.4f}, 0.25f);
  other.clips().enable();
  find("Stampindicator").hide();
  // As long as the stamp's clip, so both strokes are over before VisaStamped() removes it.
  call_after(2, [this] { StampHide(); });
}

void VisaStampDetection::StampHide() { find("VisaManager").get<VisaManager>().VisaStamped(); }

}  // namespace gloop
