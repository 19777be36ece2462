#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/scene.h"

namespace gloop {

// What one scene tells the next. It lasts for the run and is never saved.
struct GameManager {
  static GameManager& Instance() { return run_state<GameManager>(); }

  // The recipe or route, set by the selection hub's buttons.
  bool GliCheck = false;   // glitter
  bool CheckHalo = false;  // Halloween
  bool HorseBool = false;  // unicorn
  bool MermaidSlime = false;
  bool ChoclateSlime = false;
  bool CosmeticSLime = false;
  bool FloralSlime = false;
  bool MagnetMain = false;  // magnetic
  bool WaterMelon = false;
  bool PopSlime = false;     // pop-it
  bool FrozenCheck = false;  // frozen
  bool ToiletBool = false;   // toilet slime
  bool SquishyToy = false;
  bool FootballSlime = false;
  bool CheckUnicorn = false;  // the cleaning route, whatever its name says
  bool BottlesCheck = false;  // hand slime
  bool Mixbottles = false;    // routes the base slime to the hand-slime chooser; never set

  // Choices and results that are carried to later scenes.
  bool CheckGli = false;          // the glitter recipe has been finished
  int ColorVal = 0;               // colour or kind of the slime; each play scene has its own table
  int Background = 0;             // backdrop of the base mixing scene
  int Makeupint = 0;              // make-up item
  int JelloEye = 0;               // eyes of the pop-it jelly
  int JelloSpriteInt = 0;         // jelly shape
  int DefornInt = 0;              // look of the deformable toy
  int Eadblecolor = 0;            // colour of the edible slime and candy
  int SuperSlimeInt = 0;          // bowl of the super-slime chooser
  int HandActivityNumber = 0;     // hand slime
  bool HandActivityBool = false;  // the hand-slime loop is running
  bool SceneShuffle = false;      // the hand-slime chooser has sent the child to an activity
  bool PromoCheck = false;        // the promotion popups have had their one showing
  int SoundVal = 0;               // 0 music on, 1 music off

  // Scratch values of single scenes.
  bool Anim = false;          // the stir has begun
  int FlavColor = 0;          // glitter jars poured into the bowl
  int Gliintval = 0;          // glitter items placed, then the current jar
  int Topval = 0;             // topping
  int topint = 0;             // sorting order of the next topping
  std::string Name;           // tag of the item being placed, which is the name of its target
  int CountRay = 0;           // pieces rubbed or traced away
  int CoinVal = 0;            // backdrop of the jelly play
  bool Football = false;      // the football scene is running
  bool Football1 = false;     // its second round
  bool Footbalhit = false;    // the ball may be kicked
  int Ballint = 0;            // ball design
  bool CharCash = false;      // the cash register wants a new customer
  bool Magnetrotate = false;  // a magnet or racket is held
  bool MagnetRect = false;    // the slime sticks to it

  // Read by nothing.
  bool check = false;
  bool checkhand = false;
  bool CheckHaloDots = false;
  int GhoraNumber = 0;
  bool goolkeeper = false;
  float Magnet = 0;
  bool WheelDeduction = false;
  bool Addcheck = false;
  bool MakeUpCheck = false;
  bool BannerCheck = false;
};

inline GameManager& game() { return GameManager::Instance(); }

// The same for the two-hand stretch.
struct GameManager1 {
  static GameManager1& Instance() { return run_state<GameManager1>(); }

  bool check = false;
  int ItemColorSelect = 0;
  int countMaxPower = 0;  // stretches that reached full power
};

// The fields of GameManager by name, for tools that show and set them.
struct GameField {
  std::string_view name;
  std::variant<bool GameManager::*, int GameManager::*, float GameManager::*,
               std::string GameManager::*>
      member;
};
const std::vector<GameField>& game_fields();

}  // namespace gloop
