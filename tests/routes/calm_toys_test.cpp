// The anti-stress set, the squeeze toy and the night light.

#include "drive/survey.h"
#include "engine/mesh/mesh_renderer.h"
#include "engine/widgets/slider.h"
#include "play/anti_stress/game_controller.h"
#include "play/glow/camera_bloom.h"
#include "routes/support/menus.h"

namespace gloop {
namespace {

constexpr int kCalmToys = 21;

// Tells how far a mesh has left the shape that it had at first.
class Dent {
 public:
  // Make a Dent while the mesh is at rest. One made on a pressed mesh would take the pressed shape
  // for the original and measure from there.
  explicit Dent(const char* name) : mesh_(find(name).get<MeshRenderer>().mesh) {}

  // Returns the largest distance that a single vertex has moved, so one deeply pressed spot is
  // enough however still the rest lies. A vertex shifted by {0.3, 0, 0.4} gives 0.5, and an empty
  // mesh gives 0. The mesh must keep at least as many vertices as it had at first, since the loop
  // runs over the saved ones.
  float depth() const {
    float deepest = 0;
    for (std::size_t i = 0; i < rest_.size(); ++i) {
      deepest = std::max(deepest, (mesh_.vertices[i] - rest_[i]).length());
    }
    return deepest;
  }

 private:
  // This is a reference, so depth() sees the vertices as they are now, and the mesh must still
  // exist at each call. It has to be declared before the copy below, because members are
  // initialised in the order of their declaration.
  const Mesh& mesh_;
  std::vector<Vec3> rest_ = mesh_.vertices;
};

bool sounds(const char* name) { return find(name).audio().playing(); }

ROUTE(CalmSlime) {
  choose_activity(child, kCalmToys);
  child.wait(2);
  // One Dent serves all the kinds in the loop, so choosing a kind must keep this mesh in place.
  const Dent dent("Slime");
  const std::vector<Object> kinds = find("SlimeList").child("Content").children();
  ASSERT_EQ(kinds.size(), 7u);
  for (const Object& kind : kinds) {
    child.scroll_to(kind);
    child.tap(kind);
    child.down(1, {-1.1f, -0.3f});
    child.down(2, {0.3f, 1.1f});
    child.down(3, {1.3f, -0.5f});
    child.wait(1.5f);
    EXPECT_GT(dent.depth(), 0.3f);
    EXPECT_TRUE(sounds("SlimeLoop"));
    for (const int finger : {1, 2, 3}) child.up(finger);
    // The loop sound needs a few frames to stop after the last finger has gone up.
    child.wait_frames(3);
    if (child.clumsy()) continue;  // its resting thumb keeps the loop going
    EXPECT_FALSE(sounds("SlimeLoop"));
    EXPECT_TRUE(sounds("SlimeRelease"));
  }
  // The loop doesn't wait for the slime to settle between kinds, so a kind may be pressed while
  // the mesh is still moving. Only here must it come back to its first shape, within 0.01.
  child.wait_until("the slime has settled", [&] { return dent.depth() < 0.01f; });

  const Dent bump("JellyBall");
  child.drag("JellyBall", {2.6f, 2});
  child.wait_until("the ball has landed", [] { return find("JellyBall").position().y < -0.45f; });
  // The ball was let go at x 2.6, so coming down beyond 3 shows that the drag has thrown it and
  // not just dropped it.
  EXPECT_GT(find("JellyBall").position().x, 3);
  EXPECT_GT(bump.depth(), 0);
  child.tap("home");
  child.wait_for_scene("1.Selection");
}

// Pressed as hard as it goes, the slime and its plate show whole, clear of the buttons on the
// left, the slime list on the right and the row of toys below.
TEST(CalmSlime, LiesWholeBetweenTheButtons) {
  Child child(Trial{"0.AntiStress"});
  child.wait(1);
  child.down(1, {-1.6f, 0.2f});
  child.down(2, {1.2f, 0.4f});
  child.down(3, {-0.2f, 1.6f});
  child.wait(1.5f);
  for (const char* name : {"Slime", "Plate"}) {
    const Rect drawn = *drawn_area(find(name));
    EXPECT_EQ(drawn.intersect(kView), drawn) << name;
    for (const char* other : {"OpenMenu", "View", "NextToy", "SlimeList", "Tray"}) {
      EXPECT_TRUE(drawn.intersect(*drawn_area(find(other))).empty()) << name << " under " << other;
    }
  }
}

ROUTE(CalmToys) {
  choose_activity(child, kCalmToys);
  child.tap_once("NextToy");
  // The loop variable is a std::string because two C strings can't be joined with +.
  for (const std::string shape : {"star", "heart", "circle", "square", "triangle"}) {
    child.place("Shapes/" + shape, shape + " hole");
  }
  child.wait_until("the sorter cheers", [] { return sounds("Shapes"); });
  child.wait_for("Shapes/star");

  child.tap_once("NextToy");
  child.wait_for("Soap");
  const Dent grooves("Soap");
  child.press({-1.8f, 1});
  for (const Vec2 corner : {Vec2{1.8f, 0.8f}, {-1.6f, -0.2f}, {1.5f, -0.5f}}) child.move_to(corner);
  // This nudges the finger by only 0.05 and leaves it down. The shavings must fly in the next
  // frame and stop within three frames of stillness, so they follow the movement and not the
  // touch.
  child.move(0, {1.55f, -0.5f});
  child.wait_frames(1);
  EXPECT_TRUE(find("Shavings").particles().playing());
  child.wait_frames(3);
  EXPECT_FALSE(find("Shavings").particles().playing());
  child.wait_until("a shaving lands", [] { return sounds("shaving_1"); });
  child.release();
  EXPECT_GT(grooves.depth(), 1);

  child.tap("Buttons/bubbles");
  child.wait(3);
  EXPECT_FALSE(child.sees("NextToy"));
  const Object bubble = find("Gun").child(3);
  child.snatch(bubble);
  child.wait_frames(5);
  // A popped bubble is hidden first and destroyed about three seconds later. The Object itself
  // tests false once its thing is gone, which the second check uses.
  EXPECT_FALSE(bubble.sprite().enabled());
  child.wait(3.1f);
  EXPECT_FALSE(bubble);

  child.tap("Buttons/wrap");
  child.tap_once("View");
  child.wait(1);
  EXPECT_LT(camera().zoom, 0.8f);
  child.swipe({-2, 0.95f}, {2, 0.95f}, 1);
  child.tap_once("View");
  child.tap_once("CloseRow");
  // The scribble goes on until no blister can be touched, so the check after the refill proves
  // that every one of them has come back.
  child.scribble({-3, -1.1f, 3, 2.4f}, [&] { return !child.can_touch("Blister"); });
  child.tap("Refill");
  child.wait_frames(5);
  for (const Object& blister : find("Wrap").children()) EXPECT_TRUE(child.can_touch(blister));
  child.tap_once("OpenRow");
  child.tap("Buttons/slime");
  child.wait_for("Slime");
  child.back();
  child.wait_for_scene("1.Selection");
}

ROUTE(CalmSounds) {
  choose_activity(child, kCalmToys);
  child.tap_once("OpenMenu");
  child.wait(1);
  EXPECT_EQ(find("BGS").audio().volume, 0);
  // The row at place k belongs to the source numbered k, so the list and the sources must keep the
  // same order.
  for (int k = 0; const Object& row : find("Ambient").child("Content").children()) {
    const AudioSource& source = find("Source_", k++).audio();
    // The sources already run at volume 0 before anything is touched, so a slider only has to
    // raise the volume.
    EXPECT_TRUE(source.playing() && source.volume == 0);
    // Held by reference, so that the check after the tap reads the changed pose and not a copy of
    // the still one.
    const Pose& sway = row.child("Picture").sprite().pose;
    EXPECT_EQ(sway.angle, 0) << "unheard, its picture stands still";
    child.tap(row.child("Slider"));
    EXPECT_NEAR(source.volume, 0.5f, 0.1f);
    EXPECT_GT(std::abs(sway.angle) + std::abs(sway.scale.x - 1), 0.01f) << "heard, it sways";
  }
  for (const Object& animal : find("Animals").children()) {
    child.tap(animal);
    child.wait(1.1f);
    EXPECT_TRUE(find("AntiStressScene").audio().clip.name().ends_with(animal.name()));
    EXPECT_EQ(animal.sprite().alpha(), 0.5f);
  }
  EXPECT_EQ(find("cat").sprite().alpha(), 1);
  child.tap("SlimeVolume/Slider");
  EXPECT_NEAR(find("SlimeLoop").audio().volume, 0.5f, 0.1f);
  child.tap("Hush");
  child.wait_until("the mix is silent", [] { return find("Source_4").audio().volume == 0; });
  child.tap_once("CloseMenu");
  child.wait_for("Slime");

  // Leaving with the menu open must not leave the slime dead on the next visit.
  child.tap_once("OpenMenu");
  child.wait(1);
  // The state is read through the class and not through an object of the scene, so it doesn't need
  // the scene in order to exist. The press on the slime after the return shows that MENU has not
  // stayed behind.
  EXPECT_EQ(GameController::gameState(), GameState::MENU);
  child.tap("Menu/Title");
  child.wait_for_scene("0.Mainmenu");
  choose_activity(child, kCalmToys);
  const Dent dent("Slime");
  child.hold("Slime", [&] { return dent.depth() > 0.3f; });
}

ROUTE(SqueezeToy) {
  open_playroom_door(child, "DeformLooks");
  child.wait(3);
  for (const auto& [button, skin] : {std::pair{"Look1", "skin.pig"}, {"Look8", "skin.melon"}}) {
    child.scroll_to(button);
    child.tap(button);
    child.wait_for_scene("DeformToy");
    child.wait(2);
    EXPECT_TRUE(find("Toy").get<MeshRenderer>().material.texture.name().ends_with(skin));
    EXPECT_FALSE(sounds("BGS"));

    const Dent dent("Toy");
    child.press({0.9f, -0.6f});
    child.wait(1.5f);
    EXPECT_GT(dent.depth(), 0.4f);
    // The finger moves to a second spot without lifting, so the toy has to recover from both dents
    // after the release.
    child.move_to({-1.6f, 1.2f});
    child.wait(1);
    child.release();
    child.wait_until("the toy is round again", [&] { return dent.depth() < 0.01f; });
    child.tap("Looks");
    child.wait_for_scene("DeformLooks");
    EXPECT_TRUE(sounds("BGS"));
    child.wait(3);
  }
  child.back();
  child.wait_for_scene("1.Selection");
}

ROUTE(NightLight) {
  open_playroom_door(child, "GlowAndOcean");
  child.wait(2);
  // The bloom and Black must switch together. The third tap shows that both can come back after
  // being switched off.
  for (const bool glows : {true, false, true}) {
    child.tap_once("Bulb");
    child.wait(1);
    EXPECT_EQ(camera().object().get<CameraBloom>().enabled(), glows);
    EXPECT_EQ(child.sees("Black"), glows);
  }

  // Which loop plays after each tap. A button that has been taken over needs two to start again.
  const std::pair<const char*, int> taps[] = {{"ocean", 0},   {"leaves", 1}, {"ocean", 1},
                                              {"ocean", 0},   {"rain", 2},   {"thunder", 3},
                                              {"thunder", -1}};
  for (const auto& [button, playing] : taps) {
    child.tap_once(button);
    child.wait(0.6f);
    for (int i = 0; const char* source : {"OS", "LS", "RS", "TS"}) {
      // The number is a place in the list of sources: 1 allows only LS and its button mark, and -1
      // matches no place, so all four must be silent. The second "ocean" tap still expects 1, as
      // leaves plays on until ocean is tapped once more.
      EXPECT_EQ(sounds(source), i == playing) << button;
      EXPECT_EQ(child.sees(find("B", i)), i == playing) << button;
      ++i;
    }
  }
  EXPECT_EQ(find("BGS").audio().volume, 0.03f);

  child.tap("Jellyfish");
  const Dent dent("GlowSlime");
  child.hold("GlowSlime", 1.5f);
  EXPECT_GT(dent.depth(), 0.3f);
  child.tap("home");
  child.wait_for_scene("1.Selection");
}

}  // namespace
}  // namespace gloop
