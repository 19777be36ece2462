#pragma once

#include "engine/draw/line.h"
#include "engine/engine.h"
#include "engine/physics/physics_2d.h"

namespace gloop {

// A white line follows the finger over "slime-on-table", and is gone when the finger lifts or
// leaves the slime. The scene holds the sounds "SLIME" and "Boing". The line and the edge collider
// are those of its own object, and are added if the scene has not.
class DrawLine2D : public Component {
 public:
  bool m_AddCollider = false;  // keep an edge collider along the line
  Object m_Camera;             // the main camera, if left empty

  virtual LineRenderer* lineRenderer() const { return object().try_get<LineRenderer>(); }
  virtual bool addCollider() const { return m_AddCollider; }
  virtual EdgeCollider2D* edgeCollider2D() const { return object().try_get<EdgeCollider2D>(); }
  virtual const std::vector<Vec2>& points() const { return m_Points; }

  void on_create() override;
  void on_frame() override;
  virtual void Reset();
  void compSlime();

 protected:
  virtual void CreateDefaultLineRenderer();
  virtual void CreateDefaultEdgeCollider2D();

 private:
  void hold();
  void extend(Vec2 point);
  void release();

  std::vector<Vec2> m_Points;
  bool cast = false;  // a line is being drawn
  bool A = false;     // the sound of this hold has been started
};

}  // namespace gloop
