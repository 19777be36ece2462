#pragma once

#include "roleplay/airport/desk.h"

namespace gloop {

inline constexpr int kFaultyItems = 3;

// The way into the airport: draws the passenger, who passes the body check and has a bag scanned.
class EntranceManager : public Desk {
 public:
  // Who came in last, for the token machine.
  struct Published {
    int CharRandIndex = 0;
  };
  static Published& instance() { return run_state<Published>(); }

  EntranceManager() { handle("OnbtClick", &EntranceManager::OnbtClick); }

  std::vector<Object> Bags;                         // by character index
  std::vector<Sprite> DetectedLuggage, ItemsShown;  // the faulty items on the screen, in the bag
  Sprite CheckingM, ClearM, DetectL;                // status pictures
  Object OnBt;                                      // sends the bag to the scanner
  Object Door1, Door2;
  Object CheckMachine;  // child 1 is its beam, child 3 its status
  Object ScanMachine;   // child 1 is its beam
  Object LCD;           // child 0 is the scanner's status, the others are what it found
  Object OpenBag;       // its first children are the faulty items

  std::vector<int> LuggageRands;  // which faulty items
  int CharRandIndex = 0;

  void OnbtClick();
  void ReturnClear();

  void on_create() override;
  void on_start() override;

 private:
  void CharEntrance();
  void arrived() override;
  void CharcterChecked();
  void LuggageScanning();
  void FaultyLuggage();
  void OpenBagInvo();
  void OnCompleteOpenAnim();
  void NextOnInvo() { finish(); }
};

// The tray: takes the faulty items, and closes the bag after the last.
class FaultyLugDetection : public Component {
 public:
  int FaultyCounter = 0;

  void on_trigger_enter(Object other) override;

 private:
  void NextInvoke();
  void EnterNextShow();
};

}  // namespace gloop
