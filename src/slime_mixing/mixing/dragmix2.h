#pragma once

#include "shared/drag_base.h"

namespace gloop {

// The squishy toy is always made of this flavour, whatever GameManager::ColorVal says.
inline constexpr int kSquishyToyFlavour = 3;

// The drag of everything that goes into the frying pan, and of the spoons that stir it. Nothing
// snaps back. An ingredient pours by itself once its pivot is over the pan, and the end of each
// pour wakes the next ingredient.
class Dragmix2 : public DragBase {
 public:
  Dragmix2();

  // The pan's answer to an ingredient that has been poured.
  static void PlayEffetcs();
  // The number in the names of the flavour's stream and of the mix that "SpoonA" stirs.
  static int flavour();

  // The soup's corn and cheese, which the scene brings to the pan and tips itself.
  void CornTask();
  void CheeseTask();

 private:
  // How the ingredient of that name is poured.
  struct Ingredient {
    std::string_view name;
    Vec2 point;
    float tilt;                // degrees
    void (Dragmix2::*task)();  // runs once it is tilted, after this component has been removed
    bool rises = false;        // it is lifted while it pours
    bool bobs = false;         // it bobs on while it pours, where the base items hold still
  };
  static const Ingredient kIngredients[];
  static const Ingredient kSoupIngredients[];

  std::optional<Rect> limits() const override;
  void dragged() override;
  void let_go() override;

  bool over_pan() const;
  void begin_pour(const Ingredient& ingredient);
  Tween leave_after(float delay);

  void Watertask();
  void bakingcomp();
  void SaltTask();
  void ShavingDone();
  void pastedone();
  void FlavDone();

  // What follows once the water, the soda, the foam and the paste are poured.
  static void watercomo();
  static void bakingcompA();
  static void shavingcomppp();
  static void pastecomp();

  void stir_base();
  void rest_base();
  void stir_flavour();
  void rest_flavour();

  // The soup, defined in slime_mixing/cooking/.
  void pour_soup_ingredient();
  void Oil();
  void OnionTask();
  void potatoTask();
  void grind();
  void rest_grinder();
  void serve_over_bowl();
  void PankTask();
};

}  // namespace gloop
