/*
 * Builds the picture shown during loading and gives LoadingScene the bar, the background colours
 * and the camera's object to work on.
 */
#include "menus/menu_parts.h"
#include "shell/loading_scene.h"
#include "shell/small_components.h"

namespace gloop {

void build_loading_screen() {
  constexpr Folder art{"shell/loading"};
  constexpr Vec2 kChef{0, 0.75f};
  constexpr Vec2 kBar{0, -2.15f};

  spawn("Pattern").picture(art("pattern"));
  spawn("Ring").picture(art("ring"), 1).at(kChef).scaled(1.15f).with<SaerchingIndicator>(-40);
  spawn("Chef")
      .picture(kMenuArt("menu/mascot"), 2)
      .at(kChef - Vec2{0, 1.05f})
      .scaled(0.95f)
      .with<Idle>(Idle::Squish);
  spawn("Friend").picture(art("blob", "pink"), 2).at({-3.4f, -1.2f}).with<Idle>(Idle::Hop);
  // Hop bounces on the absolute value of a sine with a period of 1.6 seconds, so one hop lasts
  // 0.8. The head start of 0.4 is half a hop: this friend is at its highest when the other is on
  // the ground.
  spawn("Friend").picture(art("blob", "yellow"), 2).at({3.4f, -1.2f}).with<Idle>(Idle::Hop, 0.4f);
  spawn("Trough").picture(art("trough"), 1).at(kBar);

  LoadingScene& loading = spawn("LoadingScene").add<LoadingScene>();
  loading.LoadingBar = spawn("LoadingBar").picture(art("bar"), 2).at(kBar);
  loading.LoadingBar.sprite().fill = 0;
  loading.listOfBgColors = {rgb(0xffb8dc), rgb(0x8fdcff), rgb(0xc9b2ff), rgb(0x86e6d4),
                            rgb(0xffc896)};
  loading.background = camera().object();
}

}  // namespace gloop
