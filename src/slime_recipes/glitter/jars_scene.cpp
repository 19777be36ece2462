// GlitterJars: the glitter box is unpacked onto a tray, and four jars of glitter are made.

#include "kit/kit.h"
#include "shared/drag_new.h"
#include "shared/mixing_stop.h"
#include "shared/steps.h"
#include "slime_recipes/glitter/drag_gli.h"
#include "slime_recipes/glitter/gli_col.h"
#include "slime_recipes/glitter/gli_main.h"
#include "slime_recipes/glitter/glitter_look.h"
#include "slime_recipes/glitter/shake_deduction.h"

namespace gloop {
namespace {

constexpr Folder art = kGlitterArt;
constexpr Vec2 kBox{2.7f, -0.9f};
constexpr Vec2 kTray{-2.05f, -0.95f};
constexpr float kShakeTime = 4;
constexpr float kShelvedSize = 0.3f;
// The row of finished jars, to the left of the next button.
constexpr Vec2 kFirstOnShow{-3.65f, -0.8f};
constexpr float kShowSpacing = 1.8f;
constexpr float kShownSize = 0.72f;

// A place's glow shows for as long as its clip is left running.
class ShownByClip : public Component {
 public:
  // It shows but does not hide: DragGli::let_go() stops the clip before it hides the place, or the
  // next frame would bring the glow back.
  void on_frame() override {
    if (object().clips().enabled()) object().show();
  }
};

struct Packed {
  const char* name;
  Sprite picture;
  float size;
  Vec2 in_box;
  Vec2 on_tray;
  float box_angle = 0;
  float tray_angle = 0;
};

void pack(const Packed& thing, const std::string& place_name, const Prop& box, const Prop& tray) {
  const Prop place = tray.spawn(place_name).at(thing.on_tray);
  place.picture(art("glow"), order::kTable + 1).hidden().clip(pulse()).off<ClipPlayer>();
  place.add<ShownByClip>();
  const auto likeness = [&](const char* name, int order) {
    return place.spawn(name)
        .picture(thing.picture, order)
        .scaled(thing.size)
        .turned(thing.tray_angle);
  };
  // Must be the first child of the place, because DragGli::put_in() shows child 0.
  likeness("placed", order::kContents).hidden();
  likeness("outline", order::kTable + 2).tinted(rgb(0x5b3a9e).with_alpha(0.4f));

  const Prop item = box.spawn(thing.name).tagged(place_name).at(thing.in_box).scaled(thing.size);
  item.turned(thing.box_angle).picture(thing.picture, order::kItem).touch_box().with<DragGli>();
  guide_to(item, place);
}

void add_unpacking(GliMain& scene) {
  const Prop tray = spawn("Tray").at(kTray).picture(art("tray"), order::kTable);
  const Prop box = spawn("box_open").at(kBox).picture(art("box_open"), order::kTable).inactive();
  // The position in this list becomes the tag, U0 to U6. DragGli turns U3 and U5, so the spoon
  // must stay fourth and the wand sixth, and its kItemCount must match the number of entries.
  const Packed things[] = {
      {"PackedJar", art("jar_small"), 1, {-1.15f, 1.15f}, {-1.75f, 0.85f}},
      {"PackedGlitter", art("bottle", "purple"), 0.7f, {-0.05f, 1.15f}, {-0.5f, 0.85f}},
      {"PackedGlue", kProps("glue"), 0.68f, {0.2f, -0.3f}, {0.7f, 0.85f}},
      {"PackedSpoon", art("spoon_upright"), 0.8f, {1.25f, -0.2f}, {1.35f, -0.95f}, 0, -90},
      {"PackedJug", art("pitcher"), 0.68f, {-1.05f, -0.35f}, {-1.65f, -0.9f}},
      {"PackedWand", art("wand"), 1, {0, -1.2f}, {1.8f, 0.85f}, 90, 0},
      {"PackedBorax", kProps("borax"), 0.64f, {1.1f, 1.25f}, {-0.35f, -0.9f}}};
  for (int i = 0; const Packed& thing : things) pack(thing, "U" + std::to_string(i++), box, tray);
  // Once it is empty the box has done its work, and goes, to leave the next button clear room.
  const auto emptied = [box] {
    // What counts is whether a child still has its DragGli, not whether it can be seen. The
    // lambdas hold their own copy of box, since they run after this function has returned.
    return std::ranges::none_of(box.children(),
                                [](const Object& item) { return item.has<DragGli>(); });
  };
  box.with<Once>(emptied, [box] { box.move_x(8, 0.6f).ease(Ease::InBack); });

  const Prop closed = spawn("box_closed").at(kBox).picture(art("box_closed"), order::kItem);
  press_button(closed.clip(bob()), scene.object(), "BoxOpen");
  scene.Hand = hint_hand("Hand", kBox);
  scene.OpenBox = box;
  scene.PreScene = {box, tray};
  on_press(next_button("next", scene.object(), "Next"));
}

// The jar rocks and hops, while the glitter whirls up and colours all the water.
Clip shaking(const Prop& jar, const Prop& whirl) {
  constexpr int kRocks = 10;
  std::vector<Key> rocking{{0, 0}};
  // Twenty swings of 0.2 s, with a key in the middle of each: 9 degrees at 0.1 s, -9 at 0.3 s, and
  // so on to -9 at 3.9 s. The zero keys at both ends let the jar start and finish upright.
  for (int i = 0; i < 2 * kRocks; ++i) {
    rocking.push_back({kShakeTime * (i + 0.5f) / (2 * kRocks), i % 2 == 0 ? 9.0f : -9.0f});
  }
  rocking.push_back({kShakeTime, 0});
  // What stands before the first .on() drives the clip's own object, the mix, which is at full
  // alpha after 4 * 0.8 = 3.2 s. The whirl makes four full turns, 1440 degrees, in the whole clip.
  return Clip(kShakeTime)
      .track(Channel::Alpha, {{0, 0.2f}, {kShakeTime * 0.8f, 1}})
      .event(kShakeTime, "StopShake1")
      .event(kShakeTime, "Shelve")
      .on(whirl)
      .track(Channel::Alpha, {{0, 0}, {0.3f, 1}})
      .track(Channel::Angle, {{0, 0}, {kShakeTime, 1440}}, Ease::Linear)
      .on(jar)
      .track(Channel::Angle, rocking)
      .swing(Channel::Y, kJarPlace.y, kJarPlace.y + 0.14f, kRocks);
}

// The finished jars, in small. Each pops up on the backdrop's shelf; with the last, all four hop
// down and dance on the table.
class Showcase : public Component {
 public:
  Showcase() { handle("Shelve", &Showcase::shelve); }

  std::vector<Object> jars;

 private:
  Sequence shelve() {
    // The count is stepped before the first wait, so a later call takes the next jar. The fourth
    // call takes jar 3, the count becomes 4, and that makes it the last.
    const Object jar = jars.at(finished_++);
    const bool last = finished_ == jars.size();
    co_await seconds(last ? 0.6f : 1.2f);
    jar.scale_to({kShelvedSize, kShelvedSize}, 0.4f).ease(Ease::OutBack);
    if (!last) co_return;

    // As long as the pop-up above, so the jar has its shelf size before it hops down.
    co_await seconds(0.4f);
    for (Vec2 place = kFirstOnShow; const Object& shown : jars) {
      hop_to(shown, place, 0.8f, 0.6f);
      shown.scale_to({kShownSize, kShownSize}, 0.6f);
      shown.clips().enable();
      place.x += kShowSpacing;
      co_await seconds(0.12f);
    }
    find("twinkles").particles().play();
  }

  std::size_t finished_ = 0;
};

Object add_showcase() {
  Showcase& showcase = spawn("Showcase").add<Showcase>();
  for (float x = 2.1f; const std::string_view palette : kGlitterPalettes) {
    const Prop jar = spawn("Finished jar").at({x, 1.91f}).scaled(0);
    jar.picture(art("jar_full", palette), order::kContents)
        .with<SpriteRenderer>(art("jar_front"), order::kContents + 1);
    jar.spawn("cap").at(kCapOnJar).picture(art("cap", palette), order::kContents + 2);
    jar.spawn("shadow").at({0, -1.4f}).scaled(1.1f).picture(kProps("shadow"), order::kTable);
    jar.clip(Clip(0.9f).looping().swing(Channel::Angle, -4, 4)).off<ClipPlayer>();
    // In palette order, which is also the order in which the jars are shaken, so shelve() can go
    // by a plain count.
    showcase.jars.push_back(jar);
    x += 0.72f;
  }
  spawn("twinkles").at({-1, -0.7f}).emits(twinkles({6.5f, 2.4f}), order::kStream);
  return showcase.object();
}

Prop add_jar(const Prop& group, int number, const Object& showcase) {
  const std::string_view palette = kGlitterPalettes[number];
  const std::string digit = std::to_string(number);
  // Jar 0 stands at its place from the start; the others wait far to the left until StopShake1()
  // lets them hop in.
  const Prop jar = group.spawn("Jar" + digit).at({number == 0 ? kJarPlace.x : -10, kJarPlace.y});
  // The water is in the jar's own picture: a layer fewer to draw while the jar is shaken, large and
  // turned.
  jar.picture(art("jar_of_water"), order::kVesselBack).touch_box().off<BoxCollider>();
  // The trigger can take the bottle from the start, while the box collider above stays off until
  // BottleCap() allows presses.
  jar.trigger({2.8f, 3.6f}, {0, 0.3f}).with<Shadow>();

  const auto add = [&](std::string name, Sprite picture, int order) {
    return jar.spawn(std::move(name)).picture(picture, order);
  };
  auto& target = jar.add<GliCol>();
  target.CuttSp = art.variants("bottle_open", kGlitterPalettes);
  // Braced lists are evaluated from left to right, so "sinking" becomes child 0 and "settled"
  // child 1; glass, star and mix follow as 2, 3 and 4.
  target.JarItems = {add("sinking", art("jar_sinking", palette), order::kContents + 1).faded(0),
                     add("settled", art("jar_settled", palette), order::kContents + 2).faded(0)};
  add("glass", art("jar_glass"), order::kVesselFront);
  // Apart from the glass, so that the mix below is still the jar's child number kShakingChild.
  add("star", art("jar_star"), order::kVesselFront);

  const Prop mixed = add("Ani" + digit, art("jar_mixed", palette), order::kMix).hidden();
  const Prop whirl = mixed.spawn("whirl").at({0, -0.35f}).picture(art("whirl"), order::kMix + 1);
  // GliMain::shake() switches the player on and rest() switches it off. MixingStop sits on the
  // same object to receive StopShake1 from the clip.
  mixed.clip(shaking(jar, whirl.faded(0))).off<ClipPlayer>().with<MixingStop>();
  progress_bar_of(mixed, {}).under(overlay()).at({3.25f, 2.6f}).scaled(0.8f);
  // The clip's "Shelve" event arrives at the mix, and this passes it on to the showcase, a
  // separate object.
  mixed.add<Cue>([showcase] { showcase.send("Shelve"); }, "Shelve");
  return guide(jar, Gesture::hold());
}

Prop add_cap(const Prop& group, int number, const Object& scene) {
  const Prop cap = group.spawn("Cap" + std::to_string(number)).at({8, -1.2f});
  cap.picture(art("cap", kGlitterPalettes[number]), order::kItem).with<Shadow>();
  // The cap's first child, which BottleCap() hides as child 0.
  hint_hand("CapHand", {}).under(cap);
  return press_button(cap, scene, "BottleCap");
}

Prop add_bottle(const GliMain& scene) {
  const Prop bottle = item<DragNew>("blue", scene.NoCuttSp[0], kGlitterBottlePlace).inactive();
  // One stream for each jar, in palette order: GliCol::pour() picks it with child(jar), so no
  // other child may come before them.
  for (const Color color : kGlitterColors) {
    add_stream(bottle.spawn("stream").at({0, 0.78f}), {Flow::Glitter, color, -1.6f, 3, 275, 0.4f},
               order::kVesselFront - 1);
  }
  return guide(bottle, Gesture::drag_to(kJarPlace));
}

void add_jars(GliMain& scene) {
  const Prop group = spawn("Jars").inactive();
  auto& detector = add_controller<ShakeDeduction>();
  // Off until BottleCap(): a running detector would show the icons and set GliDownCheck while the
  // jar is still open.
  detector.disable();
  const Object showcase = add_showcase();
  // One number ties a jar to its cap, its shaking object and its palette, since Gliintval indexes
  // the vectors alike.
  for (int number = 0; number < std::ssize(kGlitterPalettes); ++number) {
    scene.Jars.push_back(add_jar(group, number, showcase));
    scene.Cap.push_back(add_cap(group, number, scene.object()));
    detector.Ani.push_back(scene.Jars.back().child(GliMain::kShakingChild));
  }
  // Must come before add_bottle(), which reads the first of these sprites.
  scene.NoCuttSp = art.variants("bottle", kGlitterPalettes);
  // Entry for entry with PreScene: Next() swaps the box for the jars and the tray for the bottle.
  scene.NextScene = {group, add_bottle(scene)};

  for (const float side : {-1.0f, 1.0f}) {
    const Prop icon = overlay().spawn("MobileIcon").at({3.35f * side, -0.2f});
    icon.picture(art("shake_device"), order::kPanel).hidden();
    scene.MobileIcon.push_back(icon.clip(Clip(0.45f).looping().swing(Channel::PoseAngle, -14, 14)));
  }
  spawn("ShakeSound").looping_sound(sfx("shake"));
  on_press(next_button("next1", scene.object(), "Next1"));
}

}  // namespace

void build_glitter_jars() {
  set_stage(art("stargazing"));
  GliMain& scene = add_controller<GliMain>();
  // Must be set before the first cap is pressed, as BottleCap() moves and zooms it.
  scene.Cam = camera().object();
  add_unpacking(scene);
  add_jars(scene);
}

}  // namespace gloop
