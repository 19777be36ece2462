#include "slime_recipes/cosmetic/items.h"

#include "slime_recipes/cosmetic/drag_cosmetic.h"
#include "slime_recipes/vanity/vanity.h"

namespace gloop {
namespace {

constexpr float kScaleOnTray = 0.62f;
// Items may lie on one another. Each kind draws its parts just above itself.
constexpr int kKitOrder = order::kStream - 2;
constexpr int kLipstickOrder = order::kItem;
constexpr int kPolishOrder = order::kItem + 2;
constexpr int kToolOrder = order::kItem + 4;
// Grains and tips meet behind the table, where neither the bowl nor a finger finds them.
constexpr float kGrainDepth = 3;

// -1 for the slots on the left of the bowl, 1 for those on the right.
float side_of(const CosmeticSlot& slot) { return slot.tilt < 0 ? -1 : 1; }

Placement lying(const CosmeticSlot& slot, const CosmeticSlot::Item& item) {
  return Placement::of(item.lands_at, {0, 0, slot.tilt});
}

Prop add_to_tray(const Prop& tray, const CosmeticSlot::Item& item, Sprite picture, int order) {
  const int place = tray.child_count();
  const Prop prop = tray.spawn(item.tag).tagged(item.tag).scaled(kScaleOnTray);
  prop.at({place % 2 == 0 ? -0.53f : 0.53f, place < 2 ? 0.7f : -0.85f});
  return prop.picture(picture, order).box({1.5f, 2.2f}, {0, 0.1f}).with<DragCosmetic>();
}

Prop add_layer_at(const char* picture, const CosmeticSlot& slot, Vec2 at, float scale, int above) {
  return spawn(std::string(slot.colour) + ' ' + picture)
      .at(at)
      .scaled(scale)
      .picture(kVanity(picture, slot.colour), order::kContents + above)
      .faded(0);
}

// The knife is part of its lipstick, so it cuts across it however it lies, and goes with it.
void add_lipstick(CosmeticSlimeScript& scene, CosmeticCol& bowl, int index, const Prop& slices) {
  constexpr int kSlices = CosmeticSlimeScript::kSlices;
  const CosmeticSlot& slot = kCosmeticSlots[index];
  const Prop lipstick =
      add_to_tray(scene.AllPanels[0], slot.lipstick, kVanity("tube", slot.colour), kLipstickOrder);
  const Placement on_bowl = lying(slot, slot.lipstick);
  // Short of the middle of the bowl, so that the slices never hide the slime's face.
  const Prop heap = slices.spawn(slot.colour).at(on_bowl.point({0, 0.7f}));
  for (int i = 0; i < kSlices; ++i) {
    // Each part is the stick up to its own cut.
    SpriteRenderer& part = lipstick.spawn("part")
                               .at(kStickOnTube)
                               .picture(kVanity("stick", slot.colour), kLipstickOrder + 1)
                               .sprite();
    part.fill_from = FillFrom::Bottom;
    part.fill = static_cast<float>(kSlices - i) / kSlices;
    heap.spawn("slice")
        .at(direction(static_cast<float>(72 * i + 20 * index)) * 0.36f)
        .picture(kVanity("slice", slot.colour), order::kContents + 4)
        .hidden();
  }

  // Mirrored on the left, so that every knife stands above its lipstick with the blade down.
  const float mirror = side_of(slot);
  const Prop knife = lipstick.spawn("hold")
                         .at({0, 0, -1})
                         .scaled(mirror, 1)
                         .spawn(std::string(slot.colour) + " knife");
  knife.at(scene.PstKnife[0]).picture(kVanity("knife"), kToolOrder).box({1.6f, 1}).inactive();
  make_button(knife, scene.object(), "Knife" + std::to_string(index + 1));

  bowl.Knifesss.push_back(knife);
  scene.LipsParts.push_back(lipstick);
  scene.LipsObjs.push_back(heap);
  scene.KnifeSound.push_back(spawn("Chop").sound(sfx("chop")));
  const Vec2 waits = {scene.PstKnife[0].x * mirror, scene.PstKnife[0].y};
  scene.Hands.push_back(hint_hand("Knife hint", on_bowl.point(waits).xy()).inactive());
}

void add_polish(const CosmeticSlimeScript& scene, CosmeticCol& bowl, const CosmeticSlot& slot) {
  const Vec2 neck = lying(slot, slot.polish).point(kBottleNeck).xy();
  const Vec2 landing = neck + Vec2{-0.6f * side_of(slot), -0.4f};
  const Prop polish =
      add_to_tray(scene.AllPanels[1], slot.polish, kVanity("bottle", slot.colour), kPolishOrder);
  polish.spawn("cap").picture(kVanity("cap", "white"), kPolishOrder + 1);
  add_stream(polish.spawn("neck").at(kBottleNeck), {.flow = Flow::Thick,
                                                    .color = paint_of(slot.colour),
                                                    .lands_at = landing.y,
                                                    .time = 2,
                                                    .direction = slot.tilt + 90,
                                                    .speed = 1.5f});
  bowl.NailPoslishLayer.push_back(add_layer_at("puddle", slot, landing, 0.62f, 2));
}

// The powder is made of about 150 grains, half as many again as have to be scraped off.
void add_grains(const Prop& kit, const CosmeticSlot& slot) {
  constexpr float kSpacing = 0.08f;
  constexpr int kReach = 7;  // grains from the middle to the rim
  for (int row = -kReach; row <= kReach; ++row) {
    for (int column = -kReach; column <= kReach; ++column) {
      if (row * row + column * column > kReach * kReach + 1) continue;
      kit.spawn("grain")
          .tagged(slot.grain_tag)
          .at({static_cast<float>(column) * kSpacing, static_cast<float>(row) * kSpacing,
               kGrainDepth})
          .picture(kVanity("grain", slot.colour), kKitOrder + 1)
          .box({kSpacing, kSpacing});
    }
  }
}

// The tools are parts of their kits, and go with them.
void add_kits(CosmeticSlimeScript& scene, CosmeticCol& bowl) {
  const Prop sound = spawn("Scratch").sound(kVanity.sound("scratch"));
  std::vector<Object> tips, dust;
  for (const CosmeticSlot& slot : kCosmeticSlots) {
    const Prop kit = add_to_tray(scene.AllPanels[2], slot.kit, kVanity("case", "white"), kKitOrder);
    add_grains(kit, slot);
    const Prop tool = kit.spawn(std::string(slot.colour) + " tool").tagged(slot.tool_tag);
    tool.at({side_of(slot) * 1.2f - 0.1f, -0.2f, -1.2f}).picture(kVanity("scraper"), kToolOrder);
    guide(tool.touch_box().clip(bob()).inactive(), Gesture::rub(slot.kit.lands_at, 0.4f));

    const Prop tip = tool.spawn("tip").tagged(slot.tip_tag).at({0, 0, kGrainDepth + 1.2f});
    tips.push_back(tip.trigger({0.26f, 0.26f}).inactive());
    dust.push_back(spawn("Dust").at(slot.kit.lands_at).emits(powder_dust(slot.colour), kToolOrder));
    bowl.KitTool.push_back(tool);
    scene.kits.push_back(kit);
    scene.KitLayers.push_back(add_layer_at("dusting", slot, slot.kit.lands_at, 0.75f, 1));
  }
  for (const Object& tip : tips) {
    Kitcol& scraping = tip.add<Kitcol>();
    DragCosmetic& drag = tip.parent().add<DragCosmetic>();
    scraping.Allpart = dust;
    drag.Toolobj = tips;
    scraping.ScratchSound = drag.ScratchSound = sound;
  }
}

}  // namespace

std::vector<Object> add_cosmetic_items(CosmeticSlimeScript& scene, CosmeticCol& bowl) {
  for (const float cut : {0.94f, 0.75f, 0.56f, 0.37f, 0.24f}) {
    scene.PstKnife.push_back({1.05f, cut});
    scene.XPst.push_back(0.4f);
  }
  const Prop slices = spawn("Slices");
  const Vec2 middle = bowl.object().position().xy();
  for (int index = 0; index < std::ssize(kCosmeticSlots); ++index) {
    const CosmeticSlot& slot = kCosmeticSlots[index];
    add_lipstick(scene, bowl, index, slices);
    add_polish(scene, bowl, slot);
    const Vec2 quarter = middle + (slot.kit.lands_at - middle).normalized() * 0.9f;
    scene.Layers.push_back(add_layer_at("stain", slot, quarter, 1.1f, 0));
  }
  add_kits(scene, bowl);

  std::vector<Object> on_slime{slices};
  for (const auto* layers : {&scene.Layers, &scene.KitLayers, &bowl.NailPoslishLayer}) {
    on_slime.insert(on_slime.end(), layers->begin(), layers->end());
  }
  return on_slime;
}

}  // namespace gloop
