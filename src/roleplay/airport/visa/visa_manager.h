#pragma once

#include "roleplay/airport/desk.h"
#include "roleplay/airport/visa/passport_form.h"

namespace gloop {

// The visa desk: hand scanner, face camera, three typed answers and the stamp.
class VisaManager : public Desk, public PassportForm {
 public:
  // The children of LCDItems. The marks of the three answers follow each other.
  enum ScreenPart { kScanLine, kScanSign, kPhoto, kForm, kFaceFrame, kFirstMark };

  static Vec2 spot_of(int character);

  VisaManager();

  std::vector<Sprite> StampsSps;            // by country number minus 1
  std::vector<Sprite> Passports, CahrsSps;  // passports and photos, by character index
  std::vector<Sprite> TickCrossShow;
  Object Stamp;
  Object PassportDummy;  // child 0 is the visa, child 1 shows once it is stamped
  Object Machine;        // the hand scanner
  Object LCDItems;       // the screen
  Object FaceMachine;
  Object InputFieldParent;
  Object HintText;

  void HandMachineClick();
  void FaceClick();
  void PassNumberCheck() { check(0); }
  void PassNameCheck() { check(1); }
  void PassDateCheck() { check(2); }
  void VisaStamped();

  void on_create() override;
  void on_start() override;
  void on_frame() override;

 private:
  struct Question {
    InputField& field;
    const Texts& answers;
    Object mark;
  };
  Question question(int index) const;
  void check(int index);

  void arrived() override;
  void show_scanning(bool scanning) const;
  void CharacterDetected();
  void FaceMachineAnimOn();
  void PassportRecognized();
  void StampIndicatorOn();
  void NextLoading() { finish(); }
};

// The passport: takes the stamp.
class VisaStampDetection : public Component {
 public:
  void on_trigger_enter(Object other) override;

 private:
  void StampHide();
};

}  // namespace gloop
