// Cone cutting: scissors follow the dots round a paper cone and a scoop, which make an ice cream.

#include "engine/draw/line.h"
#include "kit/kit.h"
#include "play/cone_cutting/cone_cutting.h"
#include "shared/drag.h"

namespace gloop {
namespace {

constexpr Folder art{"play/cone_cutting"};
constexpr Color kPaperColour = rgb(0xfff8e8);

enum Order { kPaper = -4, kSlit, kPatch, kPrint, kDot, kCutOut };

struct Pattern {
  int number;
  const char* picture;
  const char* piece_tag;
  int pieces;
  Vec2 place;
  std::vector<Vec2> outline;  // clockwise, around the place
};

// The point that lies the fraction `share` of the way round the pattern's outline.
Vec2 along(const Pattern& pattern, float share) {
  const std::vector<Vec2>& corners = pattern.outline;
  const auto side = [&](std::size_t i) { return corners[(i + 1) % corners.size()] - corners[i]; };
  float way = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) way += share * side(i).length();
  std::size_t i = 0;
  for (; way > side(i).length(); i = (i + 1) % corners.size()) way -= side(i).length();
  return pattern.place + corners[i] + side(i).normalized() * way;
}

// The whole slit is there from the start; each piece is a patch of paper that hides a bit of it.
void add_dotted_line(const Pattern& pattern) {
  const Prop line = spawn("Shapedot" + std::to_string(pattern.number));
  line.spawn("Print").at(pattern.place).picture(art(pattern.picture), kPrint).faded(0.55f);
  LineRenderer& slit = line.add<LineRenderer>(0.07f, kSlit);
  slit.color = rgb(0x3fae9c);
  for (int i = 0; i < pattern.pieces; ++i) {
    const Vec2 point = along(pattern, static_cast<float>(i) / static_cast<float>(pattern.pieces));
    slit.points.push_back(point);
    const Prop piece = line.spawn("Piece").tagged(pattern.piece_tag).at(point).box({0.2f, 0.2f});
    piece.picture(art("dot"), kDot)
        .clip(Clip(0.9f).looping().swing(Channel::PoseScale, 0.85f, 1.2f));
    piece.spawn("Patch").scaled(0.56f).picture(kFx("disc"), kPatch).tinted(kPaperColour);
  }
  slit.points.push_back(slit.points.front());
}

// Its five children are arrows that show the way round.
void add_shape(const Pattern& pattern) {
  const Prop shape = spawn("Shape" + std::to_string(pattern.number)).at(pattern.place);
  shape.picture(art(pattern.picture), kCutOut).hidden();
  for (const float share : {0.1f, 0.32f, 0.46f, 0.72f, 0.86f}) {
    const Vec2 way = (along(pattern, share + 0.01f) - along(pattern, share)).normalized();
    shape.spawn("Arrow")
        .at(along(pattern, share) - pattern.place + Vec2{-way.y, way.x} * 0.26f)
        .turned(degrees(std::atan2(way.y, way.x)))
        .picture(art("arrow"), kDot);
  }
}

// Snips and drops shreds while the scissors cut, and keeps `aim` on the next piece for the hint.
class Snipping : public Component {
 public:
  explicit Snipping(Object aim) : aim_(aim) {}

  void on_trigger_enter(Object other) override {
    if (other.tag().starts_with("Piece")) object().particles().play();
  }
  void on_frame() override {
    constexpr int kSnipFrames = 7;
    const bool shut = find("CutSound").audio().playing() && frame_count() / kSnipFrames % 2 == 0;
    object().sprite().set(shut ? shut_ : open_);
    if (const Object piece = find("Piece")) aim_.set_position(piece.position());
  }

 private:
  Object aim_;
  Sprite open_ = art("scissors");
  Sprite shut_ = art("scissors_shut");
};

// Once the sheet is gone, the ice cream answers to a touch.
void wake_ice_cream() {
  for (const Prop shape : {find("Shape1"), find("Shape2")}) {
    shape.touch_box().with<Jiggle>(std::vector{sfx("boing"), sfx("pop")}).with<Shine>();
  }
  find("Twinkles").particles().play();
}

}  // namespace

void build_cone_cutting() {
  set_stage(art("desk"));
  spawn("paper").at({-0.88f, -0.35f}).picture(art("paper"), kPaper);
  spawn("CutSound").sound(sfx("scissors"));

  const Pattern cone{1,
                     "cone",
                     "Piece",
                     ConeCutting::kShape1Pieces,
                     {0.59f, -1.1f},
                     {{-1.1f, 1.2f},
                      {1.1f, 1.2f},
                      {1.17f, 0.75f},
                      {0.16f, -1.2f},
                      {-0.16f, -1.2f},
                      {-1.17f, 0.75f}}};
  const Pattern scoop{2,
                      "scoop",
                      "Piece1",
                      ConeCutting::kShape2Pieces,
                      {-2.3f, -1.45f},
                      {{0, 2.87f},
                       {0.4f, 2.7f},
                       {0.55f, 2.3f},
                       {1.05f, 1.95f},
                       {1.32f, 1.3f},
                       {1.44f, 0.5f},
                       {1.15f, 0.02f},
                       {0.6f, -0.18f},
                       {-0.6f, -0.18f},
                       {-1.15f, 0.02f},
                       {-1.44f, 0.5f},
                       {-1.32f, 1.3f},
                       {-1.05f, 1.95f},
                       {-0.5f, 2.35f}}};
  for (const Pattern& pattern : {cone, scoop}) {
    add_dotted_line(pattern);
    add_shape(pattern);
  }

  const Prop aim = spawn("Aim");
  const Prop cutter = tool<Drag>("Cutter", art("scissors"), {2.8f, 0.5f}).trigger({0.7f, 0.7f});
  ParticleStyle shreds = crumbs(candy_colors());
  shreds.burst = 3;
  guide_to(cutter.emits(shreds, order::kStream).with<CutterCol>().with<Snipping>(aim), aim);

  spawn("Twinkles")
      .at({0.59f, 0})
      .emits(twinkles({3.6f, 4.4f}), order::kItem)
      .with<Once>([] { return !find("paper"); }, wake_ice_cream);
  guide(next_button("next", add_controller<ConeCutting>().object(), "Next"), Gesture::tap());
}

}  // namespace gloop
