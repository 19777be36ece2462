/*
 * Sets up the hand-print scene and answers its buttons. On start it chooses a colour and dresses
 * "Flav" from Layers, while EatScript2 fetches the matching kind of print through the function at
 * the end.
 */
#include "play/hand_prints/hand_script.h"

#include "shared/eat_script2.h"
#include "shared/end_button.h"
#include "shared/recipe_colours.h"
#include "shell/music.h"
#include "shell/navigation.h"

namespace gloop {
namespace {

constexpr RecipeColour kColours[] = {
    {&GameManager::CosmeticSLime, 12}, {&GameManager::MagnetMain, 11},
    {&GameManager::ChoclateSlime, 9},  {&GameManager::MermaidSlime, 8},
    {&GameManager::CheckGli, 7},       {&GameManager::CheckHalo, 4},
    {&GameManager::FloralSlime, 10},   {&GameManager::FrozenCheck, 13}};

}  // namespace

handScript::handScript() {
  // The scene's buttons refer to these handlers by string, so a name changed here must change in
  // build_hand_prints too.
  handle("N", &handScript::N);
  handle("Btn", &handScript::Btn);
}

void handScript::on_start() {
  const int colour = choose_slime_colour(kColours);
  game().checkhand = true;
  find("Flav").sprite().set(Layers.at(colour));
  pause_music();
}

void handScript::on_frame() { leave_on_back_key(kActivityHub); }

void handScript::N() { load_scene(kActivityHub); }

void handScript::Btn(int button) {
  if (button == kEndStore) log("Any other platform");
  obey_end_button(button);
}

// This member of EatScript2 is defined beside the scene that holds the prints. It needs a
// handScript in the scene, and at() throws if ColorVal lies outside handsprefab.
Object EatScript2::recipe_print() {
  return find_component<handScript>().handsprefab.at(game().ColorVal);
}

}  // namespace gloop
