#pragma once

#include "engine/engine.h"

namespace gloop {

// The rubbing of a full mould. It sits on the mould's grid, and counts the pieces that the finger
// takes away in GameManager::CountRay.
class RubStage : public Component {
 public:
  void on_physics_step() override;

 protected:
  // It finishes on the piece that finds the counter at `last_count`.
  explicit RubStage(int last_count) : last_count_(last_count) {}

  virtual void piece_taken() {}
  virtual void finish() = 0;

  // Lifts the cast piece out: the grid, the filling, the hint and the mould's picture go.
  void turn_out(const Object& mould, const Object& filling, const Object& cast,
                const Object& hint = find("hand")) const;
  // How every stage but the first begins its finish.
  void close();
  // The two tweens with which a mould settles on the shelf.
  struct Shelving {
    Tween shrink;
    Tween tilt;
  };
  static Shelving shelve(const Object& mould, Vec3 place, float scale);

 private:
  int last_count_;
  bool A = false;  // it has finished
};

// The body.
class RayCastCount : public RubStage {
 public:
  RayCastCount() : RubStage(18) {}

 private:
  void finish() override;
};

// The head.
class RayCastCount1 : public RubStage {
 public:
  RayCastCount1() : RubStage(15) {}
  void Done();

 private:
  void finish() override;
};

// The tail.
class RayCastCount2 : public RubStage {
 public:
  RayCastCount2() : RubStage(25) {}
  void on_start() override { run(AllObjs()); }
  void Done();

 private:
  Sequence AllObjs();
  void finish() override;

  Object hand;
  Object ImageNew;  // the cast piece
  Object Mould2;
  Object Ballon1;
};

// A fourth mould, after which nothing comes.
class RayCastCount3 : public RubStage {
 public:
  RayCastCount3() : RubStage(30) {}

 private:
  void piece_taken() override;
  void finish() override;
};

}  // namespace gloop
