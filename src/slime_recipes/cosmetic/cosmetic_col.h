#pragma once

#include "engine/engine.h"
#include "slime_recipes/cosmetic/slots.h"

namespace gloop {

// The bowl of the cosmetic slime: takes the twelve items by their tags. Its lists are by slot.
class CosmeticCol : public Component {
 public:
  std::vector<Object> Knifesss;          // inactive until their lipstick has landed
  std::vector<Object> NailPoslishLayer;  // polish on the slime
  std::vector<Object> KitTool;           // inactive until their kit has landed

  void on_trigger_enter(Object other) override;

 private:
  Sequence lay_down_lipstick(Object lipstick, int slot);
  Sequence pour_polish(Object polish, int slot);
  Sequence lay_down_kit(Object kit, int slot);
};

// A knife or scraper that has done its work leaves by the nearer side of the view, and is gone,
// unless something else is to remove it.
void put_away(const Object& tool, bool destroyed = true);

// The tip of a kit's tool: each grain of that kit that it touches goes into the slime.
class Kitcol : public Component {
 public:
  std::vector<Object> Allpart;  // the dust, by slot
  Object ScratchSound;

  void on_trigger_enter(Object other) override;

 private:
  void scratch(const Object& grain, int slot) const;
};

}  // namespace gloop
