/*
 * The fixture lines up two box colliders on the camera's axis and puts a button off to one side,
 * and most tests then ask what lies under the middle of the screen. Some drive the pointer through
 * whole frames and count the hooks and clicks that arrive; others call Picking::pick directly,
 * with no frame between a change and the check. The last two tests cover the choice of main camera
 * and its conversions between world and screen points.
 */
#include "engine/input/picking.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tests/support/headless.h"

namespace {

using namespace engine;

class Counter : public Component {
  ENGINE_COMPONENT(Counter)
 public:
  int enters = 0, exits = 0, downs = 0, ups = 0;
  void onPointerEnter(const PointerEvent&) override { ++enters; }
  void onPointerExit(const PointerEvent&) override { ++exits; }
  void onPointerDown(const PointerEvent&) override { ++downs; }
  void onPointerUp(const PointerEvent&) override { ++ups; }
};

class PickingTest : public testing_support::HeadlessTest {
 protected:
  PickingTest() {
    World& w = eng().world();
    auto& cam = w.createObject("Camera");
    cam.addComponent<Camera>();
    // The camera looks along +z, so Near at z 0 is met before Far at z 5.
    cam.transform().setPosition({0, 0, -10});
    near_ = &w.createObject("Near");
    near_->transform().setPosition({0, 0, 0});
    near_->addComponent<BoxCollider>();
    nearCount_ = &near_->addComponent<Counter>();
    far_ = &w.createObject("Far");
    far_->transform().setPosition({0, 0, 5});
    // Larger than a point target needs and straight behind Near, so the centre ray still finds it
    // once Near is disabled, moved or gone.
    far_->addComponent<BoxCollider>().size = glm::vec3(4.0f);
    farCount_ = &far_->addComponent<Counter>();
    auto& canvas = w.createUIObject("Canvas");
    canvas.addComponent<Canvas>();
    button_ = &w.createUIObject("Button", &canvas.transform());
    auto& rect = dynamic_cast<RectTransform&>(button_->transform());
    rect.sizeDelta = {100, 50};
    // Moved aside to leave the middle of the screen to the colliders until a test brings the
    // button back.
    rect.setAnchoredPosition({300, 0});
    button_->addComponent<Image>();
    button_->addComponent<Button>().onClick.addListener([this] { ++clicks_; });
    // Runs the start hooks, without which the counters would receive no pointer events in the
    // tests.
    frames(1);
  }
  // The world origin projects to this point, as CameraProjectionsAgree checks, so it looks
  // straight at Near.
  glm::vec2 center() const { return {640, 360}; }
  // Plain pointers to objects the world owns; one must not be used after a test has destroyed its
  // object.
  GameObject *near_, *far_, *button_;
  Counter *nearCount_, *farCount_;
  int clicks_ = 0;
};

TEST_F(PickingTest, TheNearestColliderGetsEnterPressReleaseAndExit) {
  clickAt(center());
  EXPECT_EQ(nearCount_->enters, 1);
  EXPECT_EQ(nearCount_->downs, 1);
  EXPECT_EQ(nearCount_->ups, 1);
  EXPECT_EQ(farCount_->enters, 0);
  near_->getComponent<BoxCollider>()->setEnabled(false);
  // The pointer does not move here: the frame picks again under the resting pointer, which sends
  // the exit to Near and the enter to Far.
  frames(1);
  EXPECT_EQ(nearCount_->exits, 1);
  EXPECT_EQ(farCount_->enters, 1) << "a disabled collider lets the ray through";
}

TEST_F(PickingTest, InterfaceTargetsComeBeforeCollidersAndClickOnRelease) {
  auto& rect = dynamic_cast<RectTransform&>(button_->transform());
  rect.setAnchoredPosition({0, 0});  // now over the colliders
  frames(1);
  EXPECT_EQ(Picking::pick(center()).object, button_);
  movePointer(center());
  press();
  frames(1);
  EXPECT_EQ(clicks_, 0);
  release();
  frames(1);
  EXPECT_EQ(clicks_, 1);
  // Near still lies under the pointer, but the button took the press and nothing was passed on to
  // it.
  EXPECT_EQ(nearCount_->downs, 0);
}

TEST_F(PickingTest, AComponentThatHasNotStartedGetsNoPointerEvents) {
  auto& late = eng().world().createObject("Late");
  // In front of Near, so the ray meets this object first and the zero counts below cannot come
  // from its being covered.
  late.transform().setPosition({0, 0, -1});
  late.addComponent<BoxCollider>();
  Counter& count = late.addComponent<Counter>();
  movePointer(center());
  press();
  frames(1);  // picking runs before this frame's start hooks
  EXPECT_EQ(count.enters + count.downs, 0);
}

TEST_F(PickingTest, AColliderIsHitWhereItsObjectIsNowAndNotOnceItIsGone) {
  World& w = eng().world();
  // Picks with no frame in between, so each expectation below depends on the scene as it stands at
  // that moment.
  const auto hit = [&] { return Picking::pick(center()).object; };
  EXPECT_EQ(hit(), near_);
  near_->transform().setPosition({5, 0, 0});
  EXPECT_EQ(hit(), far_) << "moved aside";
  GameObject& holder = w.createObject("Holder");
  near_->transform().setParent(&holder.transform(), true);
  // Near kept its world x of 5 when it was parented, so moving the holder by -5 brings it back to
  // 0, on the ray.
  holder.transform().setPosition({-5, 0, 0});
  EXPECT_EQ(hit(), near_) << "brought back by its parent";
  GameObject& copy = instantiate(*near_, {0, 0, -3}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(hit(), &copy) << "a copy in front";
  w.destroyImmediate(copy);
  EXPECT_EQ(hit(), near_);
  holder.setActive(false);
  EXPECT_EQ(hit(), far_);
  // Near goes with its parent, so near_ is not used from here on; with Far destroyed too, nothing
  // is left to hit.
  w.destroyImmediate(holder);
  w.destroyImmediate(*far_);
  EXPECT_EQ(hit(), nullptr);
}

TEST_F(PickingTest, TheInterfaceElementDrawnOnTopTakesThePointer) {
  World& w = eng().world();
  Transform& canvas = w.findByPath("Canvas")->transform();
  // The return type is spelled out because a lambda would otherwise deduce a plain GameObject and
  // try to return a copy.
  const auto element = [&](const char* name, Transform& parent, glm::vec2 size) -> GameObject& {
    GameObject& e = w.createUIObject(name, &parent);
    dynamic_cast<RectTransform&>(e.transform()).sizeDelta = size;
    e.addComponent<Image>();
    return e;
  };
  const auto hit = [&] { return Picking::pick(center()).object; };
  GameObject& panel = element("Panel", canvas, {200, 200});
  GameObject& inside = element("Inside", panel.transform(), {100, 100});
  EXPECT_EQ(hit(), &inside) << "a child over its parent";
  GameObject& after = element("After", canvas, {50, 50});
  EXPECT_EQ(hit(), &after) << "a later sibling over the earlier one's children";
  // Index 0 puts After ahead of Panel among the canvas's children, so it is drawn earlier and ends
  // up underneath.
  after.transform().setSiblingIndex(0);
  EXPECT_EQ(hit(), &inside) << "moved below";
  inside.getComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(hit(), &panel) << "an element that lets the pointer through";

  GameObject& upper = w.createUIObject("Upper Canvas");
  upper.addComponent<Canvas>().sortOrder = 1;
  frames(1);
  GameObject& strip = element("Strip", upper.transform(), {400, 10});
  // Only 10 high and centred 100 away, the strip covers 95 to 105 and misses the middle. At a
  // height of 300 it covers -50 to 250 and takes it in, and the stretched fill follows.
  dynamic_cast<RectTransform&>(strip.transform()).setAnchoredPosition({0, 100});
  GameObject& fill = element("Fill", strip.transform(), {0, 0});
  dynamic_cast<RectTransform&>(fill.transform()).stretch();
  EXPECT_EQ(hit(), &panel) << "the upper canvas's strip is elsewhere";
  dynamic_cast<RectTransform&>(strip.transform()).sizeDelta = {400, 300};
  EXPECT_EQ(hit(), &fill) << "the fill grew with its parent, on the canvas drawn later";
  // Switching off the canvas component alone takes everything on it out of picking, so the lower
  // canvas answers again.
  upper.getComponent<Canvas>()->setEnabled(false);
  EXPECT_EQ(hit(), &panel);
}

TEST_F(PickingTest, AnotherCameraTakesOverWhenTheMainOneGoes) {
  Camera* first = Camera::main();
  GameObject& second = eng().world().createObject("Second Camera");
  Camera& lens = second.addComponent<Camera>();
  // A newly added camera does not displace the main one while that is still there.
  EXPECT_EQ(Camera::main(), first);
  eng().world().destroyImmediate(first->gameObject());
  EXPECT_EQ(Camera::main(), &lens);
  // A disabled camera cannot be the main one, and with no other left the result is null, which
  // callers have to expect.
  lens.setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(PickingTest, CameraProjectionsAgree) {
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  glm::vec3 s = cam->worldToScreenPoint({2, 1, 5});
  // The z of a screen point is the depth in front of the camera: from -10 to 5 is 15.
  // screenToWorldPoint needs that depth to find the way back.
  EXPECT_NEAR(s.z, 15.0f, 1e-4f);
  glm::vec3 back = cam->screenToWorldPoint(s);
  EXPECT_NEAR(glm::distance(back, glm::vec3(2, 1, 5)), 0.0f, 1e-3f);
  EXPECT_NEAR(glm::distance(glm::vec2(cam->worldToScreenPoint({0, 0, 0})), center()), 0.0f, 1e-3f);
}

}  // namespace
