/*
 * Switches between the candy plays and dresses the chosen one in the colour picked earlier. A
 * choice activates one activity, recolours its objects by name and closes the panel; opening the
 * panel again leaves the activity as it is.
 */
#include "edible/play/candy_play.h"

#include "shared/bounded_drags.h"
#include "shared/eat_script4.h"
#include "shell/game_manager.h"

namespace gloop {
namespace {

void colour(const Object& object, const std::vector<Sprite>& pictures) {
  // The one colour index serves every list, and at() throws if a list is too short for it.
  object.sprite().set(pictures.at(game().Eadblecolor));
}

}  // namespace

Sprite DragBounds3::snapped_candy_racket() { return find_component<OreoPlaying>().RacketSP; }

OreoPlaying::OreoPlaying() {
  handle("SelectActivity", &OreoPlaying::SelectActivity);
  handle("EnabMainPanel", &OreoPlaying::EnabMainPanel);
}

void OreoPlaying::SelectActivity(int Select) {
  for (const Object& activity : Allactivities) activity.deactivate();
  // Select is an index here and a Mode in the switch below, so the activities must be listed in
  // the order of the enum.
  Allactivities.at(Select).activate();
  switch (Select) {
    case kPull:
      colour(find("SlimeLong1"), OreoStretch);
      colour(find("OreoColor"), OreoDown);
      break;
    case kTwoHands:
      colour(find("MBMix1"), Left);
      colour(find("MBMix3"), Right);
      break;
    case kPoke:
      PokingMethod();
      break;
    case kRacket:
      colour(find("slime-on-table"), Pokedown);
      colour(find("SlimeLong"), StretchRacket);
      break;
  }
  MainPanel.deactivate();
  find("click-3").audio().play();
}

void OreoPlaying::PokingMethod() {
  colour(find("Color"), Pokedown);
  // The template itself is coloured, so that marks made from it match the slime.
  colour(PokingObjs, Poking);
  find_component<EatScript4>().PokingObject = PokingObjs;
}

void OreoPlaying::EnabMainPanel() {
  MainPanel.activate();
  find("click-4").audio().play();
}

}  // namespace gloop
