/*
 * Draws a line through the points that a held pointer passes, and wobbles the slime on release.
 * The renderer, m_Points and the optional edge collider hold the same line, so extend() and
 * Reset() treat them together. A frame handles press, hold and release in that order.
 */
#include "shared/draw_line_2d.h"

#include <limits>

namespace gloop {
namespace {

// There is no lower limit: a point at y 1.3 ends the line, one far below the slime does not.
constexpr Rect kDrawingArea{-1.4f, std::numeric_limits<float>::lowest(), 1.4f, 1.2f};
constexpr float kLineWidth = 0.2f;

}  // namespace

void DrawLine2D::on_create() {
  if (!lineRenderer()) {
    log_warning("DrawLine2D: no line renderer was assigned, so a default one is used.");
    CreateDefaultLineRenderer();
  }
  if (m_AddCollider && !edgeCollider2D()) {
    log_warning("DrawLine2D: no edge collider was assigned, so a default one is used.");
    CreateDefaultEdgeCollider2D();
  }
  if (!m_Camera) m_Camera = camera().object();
}

void DrawLine2D::CreateDefaultLineRenderer() { object().add<LineRenderer>(kLineWidth); }

void DrawLine2D::CreateDefaultEdgeCollider2D() { object().add<EdgeCollider2D>(); }

void DrawLine2D::on_frame() {
  if (pointer().down) {
    Reset();
    cast = false;
  }
  if (pointer().held) hold();
  if (pointer().up) release();
}

void DrawLine2D::hold() {
  if (!A) {
    find("SLIME").audio().play_if_silent();
    A = true;
  }
  // One hit is enough: `cast` stays set without further hits until the finger lifts or leaves the
  // area. After leaving, a new hit in the same hold starts a new line.
  if (raycast(pointer().position)) cast = true;
  if (cast) extend(m_Camera.get<Camera>().to_world(pointer().position).xy());
}

void DrawLine2D::extend(Vec2 point) {
  // Compares with all earlier points, so a resting finger adds nothing.
  if (std::ranges::find(m_Points, point) != m_Points.end()) return;
  if (!kDrawingArea.contains(point)) {
    cast = false;
    Reset();
    return;
  }
  m_Points.push_back(point);
  object().get<LineRenderer>().points.push_back(point);
  // An edge needs two points, so the collider gets the list from the second one on.
  if (m_AddCollider && edgeCollider2D() && m_Points.size() > 1) edgeCollider2D()->points = m_Points;
}

void DrawLine2D::release() {
  cast = false;
  // Lets the next hold start its sound.
  A = false;
  find("Boing").audio().play();
  find("slime-on-table")
      .punch_scale({-0.05f, -0.05f}, 0.5f, 10, 0.3f)
      .ease(Ease::InOutElastic)
      .on_complete(this, &DrawLine2D::compSlime);
  Reset();
}

// By now a chooser may have put the slime away.
void DrawLine2D::compSlime() {
  if (const Object slime = find("slime-on-table")) slime.scale_to({1, 1}, 0.1f).ease(Ease::Linear);
}

void DrawLine2D::Reset() {
  if (lineRenderer()) lineRenderer()->points.clear();
  m_Points.clear();
  if (m_AddCollider && edgeCollider2D()) edgeCollider2D()->points.clear();
}

}  // namespace gloop
