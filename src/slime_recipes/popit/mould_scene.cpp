// PopMould: the four slimes are piped into the rows of a mould, and the pop-it is given a face.

#include "kit/kit.h"
#include "slime_recipes/popit/pop_final.h"
#include "slime_recipes/popit/popit.h"

namespace gloop {
namespace {

constexpr Folder art = kPopitArt;
constexpr Vec2 kMouldPlace{-1.7f, -0.75f};

// The alpha of the mask's picture falls along each row at the pace at which the cutoff does in
// this time, so the slime's end keeps up with the nozzle.
constexpr float kRowTime = 5;
constexpr float kRowHeight = 0.9f;
constexpr float kNozzleReach = 1.75f;  // to either side of the mould's middle

struct Row {
  const char* palette;
  const char* end;  // the message that tells of it
};
constexpr Row kRows[] = {
    {"red", "Ist"}, {"yellow", "Second"}, {"green", "Third"}, {"blue", "Fourth"}};

// A zigzag along the row. The rows run to the right and to the left by turns.
std::vector<Vec3> piping_path(int row) {
  constexpr int kStrokes = 12;
  const float way = row % 2 == 0 ? 1 : -1;
  const float y = (1.5f - static_cast<float>(row)) * kRowHeight;
  std::vector<Vec3> path;
  for (int i = 0; i <= kStrokes; ++i) {
    const float x = blend(-kNozzleReach, kNozzleReach, static_cast<float>(i) / kStrokes);
    path.push_back(kMouldPlace + Vec2{way * x, y + (i % 2 == 0 ? 0.14f : -0.14f)});
  }
  return path;
}

// A bag that lies beside the mould until its turn.
Object lay_out_bag(int row) {
  return spawn("Waiting bag")
      .at({0.15f + 1.08f * static_cast<float>(row), -1.4f})
      .scaled(0.8f)
      .turned(-10)
      .picture(art("piping_bag", kRows[row].palette), order::kTable);
}

Prop add_bag(int row, const PopFinal& scene) {
  std::vector<Vec3> path = piping_path(row);
  const Prop bag = spawn("Bag").at(path.front()).scaled(0.9f).turned(-32);
  path.erase(path.begin());
  bag.picture(art("piping_bag", kRows[row].palette), order::kItem).touch_box().with<Touchable>();

  const Object next_in_line = row + 1 < std::ssize(kRows) ? lay_out_bag(row + 1) : Object();
  const Object done = cue([next_in_line, row, controller = scene.object()] {
    next_in_line.destroy();
    controller.send(kRows[row].end);
  });
  bag.add<TweenAnimation>([path, done](Object self) {
    return self.follow_path(path, kRowTime, true).send_on_complete(done, "Go");
  });
  bag.with<PipingDown>(scene.MaskNew).set_active(row == 0);
  return guide(bag, Gesture::hold());
}

}  // namespace

void build_pop_mould() {
  set_stage(art("craft_mat"));
  spawn("CreamSound").looping_sound(sfx("pipe_cream"));
  spawn("Mould").at(kMouldPlace).picture(art("mould"), order::kVesselBack);

  PopFinal& scene = add_controller<PopFinal>();
  scene.MaskNew = spawn("CreamMask").at(kMouldPlace);
  scene.MaskNew.add<SpriteMask>(art("piping_ramp")).cutoff = PopFinal::kFreshCutoff;

  const Prop popit = spawn("PopIt").at(kMouldPlace);
  scene.popObj = popit;
  for (int row = 0; row < std::ssize(kRows); ++row) {
    const Prop slime = popit.spawn("Row" + std::to_string(row));
    slime.picture(art("row", kRows[row].palette), order::kContents).masked(Masking::InsideMasks);
    slime.sprite().set_enabled(row == 0);
    scene.Pops.at(row) = slime;
    scene.Begs.at(row) = add_bag(row, scene);
  }
  Prop(scene.Pops[0])
      .spawn("gloss")
      .picture(art("gloss"), order::kContents + 1)
      .masked(Masking::InsideMasks);

  scene.Emojissss = popit_faces();
  const Prop face = popit.spawn("Face").picture(scene.Emojissss[0], order::kMix).hidden();
  const Prop choice = spawn("Faces").at({2.72f, 0.9f});
  choice_list(choice, "FaceList", {shelf_length(2), shelf_length(2)},
              {scene.Emojissss, scene.object(), "Emojiselect", 0, 2});
  guide(find("Choice0"), Gesture::tap(), [face] { return !face.sprite().enabled(); });
  scene.EmojiItems = {face.inactive(), choice.inactive()};
  next_button("next", scene.object(), "Next");
}

}  // namespace gloop
