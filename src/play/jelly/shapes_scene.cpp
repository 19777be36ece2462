// JellyShapes: six jellies wobble on the shelves of a sweet shop, and wait to be chosen.

#include "engine/widgets/button.h"
#include "kit/kit.h"
#include "play/jelly/shapes.h"
#include "play/jelly/slime_shapes.h"

namespace gloop {

void build_jelly_shapes() {
  constexpr Vec2 kPlates[] = {{-2.6f, 0.15f},  {0, 0.15f},  {2.6f, 0.15f},
                              {-2.6f, -2.25f}, {0, -2.25f}, {2.6f, -2.25f}};
  constexpr float kScale = 0.85f;
  set_stage(kJellyArt("shop"));
  const Object scene = add_controller<SlimeShapes>().object();

  int number = 0;
  for (const JellyShape& shape : jelly_shapes()) {
    const Vec2 plate = kPlates[number++];
    spawn("plate").at(plate).picture(kJellyArt("plate"), order::kTable);
    const float bottom = std::ranges::min(shape.outline, {}, &Vec2::y).y;
    const Vec2 place = plate - Vec2{0, bottom * kScale + 0.05f};
    // Behind the jelly whose turn it is to hop, so that a still picture shows one to choose.
    spawn("light")
        .at(place + Vec2{0, 0.1f})
        .scaled(1.45f)
        .picture(kFx("halo"), order::kTable + 1)
        .clip(lit_in_turn(number - 1, static_cast<int>(std::size(kPlates))));

    const Prop jelly = spawn("Shape" + std::to_string(number)).at(place).scaled(kScale);
    jelly.picture(shape.picture, order::kItem).with<Wobble>();
    jelly.emits(sparkle_burst(), order::kEffects).sound(sfx("boing"));
    const Prop face = add_jelly_face(jelly, order::kItem + 1);
    jelly.clip(hop_in_turn(number - 1, static_cast<int>(std::size(kPlates)), {face}));
    jelly.add<Button>(scene, "Btn", number).clicked.add([jelly, place] {
      jelly.jump_to(place, 0.5f, 0.9f, 2);
      jelly.particles().play();
      jelly.audio().play();
    });
    guide(jelly, Gesture::tap());
  }
}

}  // namespace gloop
