/*
 * Counts the paper pieces that the cutter removes and, once both shapes are free, assembles them.
 * CutterCol raises a counter in ConeCutting for each piece and sets NewA or NewB when a count is
 * full; on_frame watches for both flags and then runs finish. The objects that finish uses are
 * looked up by name 0.1 s after the start, so they must exist by then.
 */
#include "play/cone_cutting/cone_cutting.h"

#include "shared/steps.h"
#include "shell/navigation.h"
#include "shell/zembra.h"

namespace gloop {
namespace {

// The member pointers let CutterCol handle both shapes with the same code.
struct PaperShape {
  const char* piece_tag;
  int ConeCutting::*cut;
  int pieces;
  bool ConeCutting::*free;
  const char* dotted_line;
  const char* name;
};

constexpr PaperShape kShapes[] = {{"Piece", &ConeCutting::A, ConeCutting::kShape1Pieces,
                                   &ConeCutting::NewA, "Shapedot1", "Shape1"},
                                  {"Piece1", &ConeCutting::B, ConeCutting::kShape2Pieces,
                                   &ConeCutting::NewB, "Shapedot2", "Shape2"}};

void show_cut_out(const Object& shape) {
  // Matches the five arrows that add_shape puts under each shape.
  constexpr int kMarks = 5;
  bounce(shape, 0.2f);
  zembra::hit(shape);
  shape.show();
  zembra::click();
  for (int mark = 0; mark < kMarks; ++mark) shape.child(mark).destroy();
}

}  // namespace

void ConeCutting::on_start() {
  call_after(0.1f, [this] {
    Cutter = find("Cutter");
    paper = find("paper");
    Shape2 = find("Shape2");
    Shape1 = find("Shape1");
    next = find("next");
  });
}

void ConeCutting::on_frame() {
  if (NewA && NewB) finish();
  leave_on_back_key();
}

void ConeCutting::finish() {
  Cutter.destroy();
  zembra::fantastic();
  zembra::particles_2();
  paper.destroy();
  // Cut-outs are drawn at kCutOut, which is 1, so 4 puts the scoop in front of the cone.
  Shape2.sprite().order = 4;
  hop_to(Shape2, {0.59f, -0.54f});
  Shape1.set_scale({1.057f, 1.098f});
  // Clearing the flags keeps on_frame from running finish again on the next frame.
  NewA = NewB = false;
  next.move_x(3.1f, 1).ease(Ease::InOutBack);
}

void CutterCol::on_trigger_enter(Object other) {
  for (const PaperShape& shape : kShapes) {
    if (other.tag() != shape.piece_tag) continue;
    ConeCutting& scene = find_component<ConeCutting>();
    find("CutSound").audio().play_if_silent();
    other.destroy();
    // The 31st "Piece" brings A to 31 and frees Shape1; the 30 before it return here.
    if (++(scene.*shape.cut) != shape.pieces) return;

    scene.*shape.free = true;
    find(shape.dotted_line).destroy();
    show_cut_out(find(shape.name));
  }
}

}  // namespace gloop
