/*
 * Builds the sets for six ways to play with a finished slime: pulling, stretching with two hands,
 * poking, hitting with a racket, printing and drawing. Each builder makes a root object, puts the
 * table things, the slime and the tool under it, connects their components, and returns the root
 * with a list of pictures, places and sizes. The look chooses the slime's art, and a few builders
 * also branch on which play scene is running. Names matter, since other code finds some of these
 * objects by them.
 */
#include "edible/play/plays.h"

#include "edible/candy_colors.h"
#include "kit/kit.h"
#include "kit/slime_pull.h"
#include "kit/two_hand_stretch.h"
#include "shared/draw_line_2d.h"
#include "shared/eat_script2.h"
#include "shared/eat_script4.h"
#include "shared/slime_collision.h"
#include "shell/game_manager.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

constexpr const Folder& art = kEdiblePlay;

// One step above the slime, so that marks and drawn lines lie on top of it.
constexpr int kMark = order::kPuddle + 1;

// Lets the slime draw a hand back when no finger holds it, ready for the next pull.
class SpringsBack : public Component {
 public:
  // Wherever the hand stands at the start is the place it returns to.
  void on_start() override { rest_ = object().position(); }
  void on_frame() override {
    // A touch anywhere on the hand counts as holding it, whichever finger it is; with no touches
    // at all the hand is free.
    const bool held = std::ranges::any_of(input().touches(), [this](const Touch& touch) {
      return is_under(object(), touch.position);
    });
    // Each frame covers 12 % of the way that is left: a hand one unit out is 0.88 out after one
    // frame and about 0.28 after ten, so it starts fast and settles softly.
    if (!held) object().set_position(blend(object().position(), rest_, 0.12f));
  }

 private:
  Vec3 rest_;
};

void add_plate(const Prop& set, Vec2 at, float scale = 1) {
  set.spawn("Plate").at(at).scaled(scale).picture(art("plate"), order::kTable);
}

// A slime that marks show on, and only on.
Prop markable(const Prop& slime, Sprite picture, Vec2 touched) {
  guide(slime, Gesture::tap());
  // The mask has the slime's own outline, and both ends of its range are kMark, so it cuts the
  // marks at the slime's edge and leaves other layers alone.
  return slime.picture(picture, order::kPuddle)
      .box(touched)
      .with<SpriteMask>(picture, kMark, kMark);
}

Prop mark_template(std::string name, Sprite picture) {
  // Visible only inside a mask, so a mark set half over the edge of the slime shows just its inner
  // half.
  return spawn(std::move(name)).picture(picture, kMark).masked(Masking::InsideMasks).as_template();
}

// When the candy slime is let go it flops back, and the heap jiggles once.
void add_flop(const Prop& set, const Prop& heap) {
  constexpr float kTime = 0.7f;
  set.spawn("SlimeUp").sound(sfx("boing"));
  const Prop flop = set.spawn("HandUpadate");
  // The clip loops, so the cue has to switch it off at the event that closes the first pass. Both
  // scales are back at 1 by 0.6 s, before that event at 0.7 s, and the heap is left in its true
  // shape.
  flop.clip(Clip(kTime)
                .looping()
                .event(kTime, "Go")
                .on(heap)
                .track(Channel::PoseScaleX, {{0, 1}, {0.2f, 1.1f}, {0.4f, 0.96f}, {0.6f, 1}})
                .track(Channel::PoseScaleY, {{0, 1}, {0.2f, 0.88f}, {0.4f, 1.05f}, {0.6f, 1}}))
      .off<ClipPlayer>()
      .with<Cue>([flop] { flop.clips().disable(); });
}

void add_splashes(const Prop& set) {
  // A splash flies off as the strand snaps, spins and fades within a second: it is drawn with the
  // effects, in front of everything, wherever on the table it lands.
  const auto splash = [](std::string_view look) {
    return spawn("Splash").scaled(0).picture(art("splash", look), order::kEffects).as_template();
  };
  SplashInstans& splashes = set.add<SplashInstans>();
  splashes.Splash = splash("toasted");
  splashes.Splash1 = splash("white");
  splashes.Alcolors.assign(kCandyTints.begin(), kCandyTints.end());
}

}  // namespace

// The stick's two offsets cancel out, so it begins at height 0 in the set while its own local
// height is already kCandyRestY, the one it drops back to.
Play pull_play(std::string_view look) {
  constexpr Vec2 kHeapPlace{0, -1.5f};
  // 0.2 above the heap's own place, so that the strand rises out of the heap and not from the
  // plate.
  constexpr Vec2 kStrandFoot{0, -1.3f};
  const Prop set = spawn("Pull");
  add_plate(set, {0, -1.85f});
  const Prop heap =
      set.spawn("OreoColor").at(kHeapPlace).picture(art("heap", look), order::kPuddle);
  // In the candy scene the strand needs a name of its own, because choosing a play there recolours
  // "SlimeLong1" for the pull and "SlimeLong" for the racket.
  const Prop strand = in_candy_play()
                          ? add_strand(set, "SlimeLong1", art("strand", look), kStrandFoot)
                          : add_strand(set, "SlimeLong", art("wide_strand", look), kStrandFoot);
  if (in_candy_play()) add_flop(set, heap);

  // Its parent is placed so that it drops back to the top of the heap.
  const Prop stick = set.spawn("Reach")
                         .at({0, -DragBounds2::kCandyRestY})
                         .spawn("Candy stick")
                         .at({0, DragBounds2::kCandyRestY})
                         .picture(art("candy_stick"), order::kGlob + 1)
                         .box({4, 2});
  stick.spawn("Glob")
      .at({0, -0.12f})
      .scaled(1.1f)
      .picture(art("glob", look), order::kGlob)
      .with<Wobble>();
  // Comes last, as it ties together the finished stick and strand.
  make_puller(stick, strand);
  return {set,
          {{art("heap", look), {0, -0.5f}, 0.36f},
           {art("strand", look), {0, 0.6f}, 0.38f},
           {art("glob", look), {0, 0.54f}, 0.48f},
           {art("candy_stick"), {0, 0.6f}, 0.5f}}};
}

Play two_hand_play(std::string_view look) {
  const Prop set = spawn("Two hands");
  const SlimeRope& rope = add_two_hand_stretch(set, art("lump", look));
  for (const Prop hand : {rope.left_hand, rope.right_hand}) {
    hand.with<SpringsBack>().collider().enable();
  }
  // The bar is copied into the cue, because the local reference to the rope ends with this
  // function. It empties over 0.4 s, two seconds after the event.
  set.with<Cue>([bar = rope.bar] { bar.fill_to(0, 0.4f).delay(2); }, "BtnCall");
  return {set, {{art("two_hands", look), {}, 1}}};
}

Play poke_play(std::string_view look) {
  const Prop set = spawn("Poke");
  // Plate and slime hang under this one enlarged object and keep their proportions. The touch box
  // grows with them: 4.2 by 1.9 becomes about 6.1 by 2.8.
  const Prop large = set.spawn("Large").at({0, -0.95f}).scaled(1.45f);
  add_plate(large, {});
  markable(large.spawn("Color"), art("puddle", look), {4.2f, 1.9f}).with<Touchable>();
  // This is the dent in the look given here; in the candy scene PokingMethod later puts its own
  // coloured template in its place.
  set.add<EatScript4>().PokingObject = mark_template("Dent", art("dent", look));
  set.spawn("pok1").sound(sfx("poke"));
  return {set,
          {{art("puddle", look), {0, -0.25f}, 0.5f},
           {art("dent", look), {-0.55f, -0.25f}, 0.55f},
           {art("dent", look), {0.25f, -0.1f}, 0.55f},
           {kKit("hint_hand"), {0.25f, -0.1f}, 0.45f}}};
}

Play racket_play(std::string_view look) {
  game().MagnetRect = false;  // an earlier scene may have been left in mid-pull
  const Prop set = spawn("Hit");
  add_plate(set, kPuddlePlace);
  const Prop strand = add_table_slime(set, art("puddle", look), art("strand", look));
  // Its handle reaches up to the left, away from the next button at the top right.
  const Prop racket =
      set.spawn("Racket").at({0, 0.55f}).picture(art("racket")).box({3.9f, 1.4f}, {-0.7f, 0.2f});
  guide(racket, Gesture::drag_to({0.5f, -1.3f}));

  // In the sugar scene the slime on the racket is a separate hidden child, shown and hidden by
  // messages when the drag begins and ends. In the others the slime's collision component is given
  // pictures of the slimed racket instead.
  if (in_sugar_play()) {
    racket.spawn("Layer").picture(art("racket_slimed", look), order::kGlob).hidden();
    DragBounds5& drag = make_racket<DragBounds5>(racket, "Magnet2", strand);
    // The racket handle is captured by value, since the subscription outlives this function.
    drag.ActionDownEvent.subscribe([racket] { racket.send("VisibleLayer"); });
    drag.ActionUpEvent.subscribe([racket] { racket.send("NotVisibleLayer"); });
  } else {
    make_racket<DragBounds3>(racket, "Magnet1", strand);
    add_splashes(set);
    // Made by the call that added the table slime, so that call has to come first.
    SLimeCollision& slime = set.child("slime-on-table").get<SLimeCollision>();
    if (in_candy_play()) {
      // The colour in the candy scene is looked up when a play is chosen, so it gets the pictures
      // for every candy look; the other scene needs only the look passed in.
      slime.RacketOreoSps = art.variants("racket_slimed", kCandyLooks);
    } else {
      slime.RacketSps = {art("racket_slimed", look), art("racket_dripping", look)};
    }
  }
  return {set,
          {{art("puddle", look), {0.3f, -0.55f}, 0.34f},
           {art("strand", look), {0.3f, 0.45f}, 0.36f},
           {art("racket_slimed", look), {0.3f, 0.48f}, 0.48f}}};
}

Play print_play(std::string_view look) {
  const Prop set = spawn("Prints");
  set.spawn("Paper").at({0, -0.85f}).picture(art("baking_paper"), order::kTable);
  const Prop slime = markable(set.spawn("Flav").at({0, -0.85f}), art("pool", look), {5, 3.2f});
  EatScript2& printer = slime.add<EatScript2>();
  printer.Flav = slime;
  printer.hand = set.spawn("hand").at({0, 1.32f}).picture(kProps("arm"), order::kItem).clip(bob());
  printer.squeez = set.spawn("squeez").sound(sfx("squish_3"));
  // A child of the slime, so what is put into it moves along with the slime.
  printer.Container = slime.spawn("Container");
  // Made outside the set, like the other templates, and in the same look as the slime that it
  // marks.
  printer.HandsPrefab = mark_template("Print", art("print", look));
  printer.ActionDownEvent.subscribe(zembra::click);
  return {set,
          {{art("pool", look), {}, 0.4f},
           {art("print", look), {-0.4f, -0.05f}, 0.55f},
           {kProps("open_hand"), {0.55f, 0.1f}, 0.55f}}};
}

Play line_play(std::string_view look) {
  constexpr Vec2 kTrayPlace{0, -0.7f};  // the slime in it just covers where a line can be drawn
  const Prop set = spawn("Draw");
  set.spawn("Tray").at(kTrayPlace).picture(art("tray"), order::kTable);
  // There is no mask here as there is for dents and prints: the slab's place and size are what
  // keep a line on the slime.
  const Prop slime = set.spawn("slime-on-table").at(kTrayPlace).box({2.8f, 3.8f});
  guide(slime.picture(art("slab", look), order::kPuddle).with<Touchable>(),
        Gesture::rub(kTrayPlace));
  set.spawn("SLIME").sound(sfx("stretch"));
  set.spawn("Boing").sound(sfx("boing"));
  // Drawn at the same order as the marks, one step above the slab, which would otherwise hide the
  // line.
  set.spawn("Line").with<LineRenderer>(0.2f, kMark).with<DrawLine2D>();
  // The set has no line until a finger draws one, so the list takes a ready-made squiggle to stand
  // for it.
  return {set,
          {{art("pool", look), {}, 0.4f},
           {art("squiggle"), {}, 1},
           {kKit("hint_hand"), {0.7f, 0.15f}, 0.5f}}};
}

}  // namespace gloop
