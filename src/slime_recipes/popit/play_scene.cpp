// PopPlay: the finished pop-it is squashed and thrown. Through the magic hoop, it falls in anew.

#include "kit/jellies.h"
#include "kit/kit.h"
#include "shared/end_button.h"
#include "slime_recipes/popit/jello_main.h"
#include "slime_recipes/popit/popit.h"

namespace gloop {
namespace {

constexpr Folder art = kPopitArt;

// JelloMain finds the face by the child's name, "JelloEye". The sprite passed in is only a start,
// since put_face_on swaps in the chosen one.
Prop add_popit(Sprite face) {
  const Prop popit = spawn("PopIt").at({0, kJellyDropY}).scaled(0.62f);
  return make_jelly(popit, art("popit"), rounded_box_outline({3.7f, 3.7f}, 0.7f),
                    popit.spawn("JelloEye").picture(face), sfx("bubble_pop"));
}

}  // namespace

void build_pop_play() {
  add_backdrop(art("bedroom"));
  add_jelly_room();
  spawn("Pouffe")
      .at({-3.5f, kJellyFloor})
      .picture(art("pouffe"), order::kTable)
      .with<CircleCollider2D>(1.0f, Vec2{0, 0.1f});

  const Prop hoop = spawn("Hoop").at({3.3f, 1.1f}).picture(art("hoop"), order::kTable);
  // One full turn in 6 seconds; ending at -360, it meets its start without a jump.
  hoop.clip(Clip(6).looping().track(Channel::PoseAngle, {{0, 0}, {6, -360}}, Ease::Linear));
  jelly_target(hoop, 0.3f, sfx("magic")).with<Jellycol>();

  JelloMain& scene = add_controller<JelloMain>();
  scene.Eyes = popit_faces();
  // The first is in play, and the second is the template that replace_jelly copies when something
  // enters the hoop. Eyes must be filled before this, as both calls read Eyes[0].
  scene.JelloObj = {guide_to(add_popit(scene.Eyes[0]), hoop),
                    add_popit(scene.Eyes[0]).as_template()};
  scene.object().add<JellyMainObj>();
  home_button(scene.object(), "Btn", kEndHome);
  end_buttons(spawn("End").at({-2.6f, 2.6f}).scaled(0.78f), scene.object(), "Btn",
              {.store = kEndStore, .replay = kEndReplay}, {1.4f, 0});
}

}  // namespace gloop
