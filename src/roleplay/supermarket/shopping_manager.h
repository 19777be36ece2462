#pragma once

#include <optional>

#include "engine/engine.h"

namespace gloop {

// The aisle: chooses the shopping list, and walks the trolley up and down.
class ShoppingManager : public Component {
 public:
  static constexpr float kAisleLength = 10.4f;

  // What later scenes read of the last visit. The start values serve if there has been none.
  struct Published {
    std::optional<int> PrevSelectedChar;
    std::vector<int> ShopedIndexs{0, 1, 2, 3};
  };
  static Published& instance() { return run_state<Published>(); }

  ShoppingManager();

  std::vector<Object> ShoppingItems;  // the goods, by item number
  std::vector<Object> GridItems;      // the places on the list
  std::vector<Object> Charcters;
  int PrevSelectedChar = 0;  // who pushes the trolley
  Object MoveCamera;
  std::vector<int> ShopedIndexs;  // the item numbers on the list

  void MoveForward() { walk(true); }
  void MoveBack() { walk(false); }
  void stopMovement();
  void dissableNextBtn() { arrive(true); }
  void dissableBackBtn() { arrive(false); }
  void NextClick();

  void on_create() override;
  void on_start() override;
  void on_frame() override;

 private:
  void walk(bool forward);
  void arrive(bool at_far_end);
  void move_legs(bool moving) const;
};

// The trolley: takes the listed goods in any order.
class ShopDetection : public Component {
 public:
  Object NextBt, WorkDonePt;
  int nextscenecounter = 0;  // goods taken

  void nextload();

  void on_trigger_enter(Object other) override;
  void on_frame() override;
};

}  // namespace gloop
