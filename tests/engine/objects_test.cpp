/*
 * Every Recorder hook appends a line to one shared list, and the tests compare that list with
 * exact sequences as objects are built, copied, switched off and destroyed. Tags make up each
 * entry, so a tag has to be set before the hook that logs it. The remaining tests cover references
 * to destroyed objects, parented positions, and which components count as having an update. Time
 * passes only through frames(n), so an expectation placed before such a call checks what happens
 * at once.
 */
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/support/headless.h"

namespace {

using namespace engine;

// The list is static and outlives each test, so entries from one test would reach the next without
// the clear in the ObjectsTest constructor.
std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}

class Recorder : public Component {
  ENGINE_COMPONENT(Recorder)
 public:
  std::string tag;
  Ref<Recorder> peer;
  // Stays -1 if awake has not run or found no peer; otherwise it holds the length of the peer's
  // tag at that moment, so a peer tagged "bb" gives 2.
  int peerTagAtAwake = -1;
  void awake() override {
    calls().push_back(tag + ".awake");
    peerTagAtAwake = peer ? static_cast<int>(peer->tag.size()) : -1;
  }
  void onEnable() override { calls().push_back(tag + ".onEnable"); }
  void start() override { calls().push_back(tag + ".start"); }
  void update() override {
    if (logUpdates) calls().push_back(tag + ".update");
  }
  void onDisable() override { calls().push_back(tag + ".onDisable"); }
  void onDestroy() override { calls().push_back(tag + ".onDestroy"); }
  // Offers peer to whatever walks the component's references; another Ref field added here would
  // need its own call.
  void visitRefs(RefVisitor& v) override { v(peer); }
  // Off by default, since each frame would otherwise add entries and upset the exact lists the
  // tests compare.
  bool logUpdates = false;
};

class Crasher : public Component {
  ENGINE_COMPONENT(Crasher)
 public:
  Ref<Recorder> missing;
  int updates = 0;
  void update() override {
    // Counted before the dereference that throws, so the number shows how often update was
    // entered, not how often it finished.
    ++updates;
    missing->tag = "boom";
  }
};

// Only components whose class has an update are called each frame; one that
// inherits an update, or names no class of its own, is called all the same.
class Still : public Component {
  ENGINE_COMPONENT(Still)
};
class Ticking : public Still {
  // no ENGINE_COMPONENT of its own
 public:
  int ticks = 0;
  void update() override { ++ticks; }
};
// The mirror image of Ticking: it has its own ENGINE_COMPONENT but only an inherited update, where
// Ticking has its own update and an inherited ENGINE_COMPONENT.
class TickingNamed : public Ticking {
  ENGINE_COMPONENT(TickingNamed)
};

class ObjectsTest : public testing_support::HeadlessTest {
 protected:
  ObjectsTest() { calls().clear(); }
};

TEST_F(ObjectsTest, SceneValuesAreAllSetBeforeTheFirstAwakeWhichRunsInCreationOrder) {
  World& w = eng().world();
  // Awakes are held back from here to endBuild, which leaves room to fill in tags and peers after
  // addComponent.
  w.beginBuild();
  auto& a = w.createObject("A").addComponent<Recorder>();
  auto& b = w.createObject("B").addComponent<Recorder>();
  a.tag = "a";
  b.tag = "bb";
  a.peer = &b;  // set after b exists but before anyone wakes
  w.endBuild();
  // Although a wakes before b, it already sees the two letters of "bb"; waking inside addComponent
  // would have left -1.
  EXPECT_EQ(a.peerTagAtAwake, 2);
  frames(1);
  a.logUpdates = true;
  frames(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"a.awake", "bb.awake", "a.onEnable", "bb.onEnable", "a.start",
                                                "bb.start", "a.update"}));
  calls().clear();
  w.destroy(a.gameObject());
  EXPECT_TRUE(calls().empty()) << "destroy waits for the end of the frame";
  frames(1);
  // The doomed object still gets its update in that last frame, then onDisable before onDestroy.
  // Nothing comes from b, whose logUpdates is still false.
  EXPECT_EQ(calls(), (std::vector<std::string>{"a.update", "a.onDisable", "a.onDestroy"}));
}

TEST_F(ObjectsTest, RefsDieWithTheirObjectAndDeadRefsAreLoggedNotFatal) {
  World& w = eng().world();
  auto& r = w.createObject("R").addComponent<Recorder>();
  Ref<Recorder> ref(r);
  Ref<GameObject> objectRef(r.gameObject());
  auto& crasher = w.createObject("C").addComponent<Crasher>();
  crasher.missing = &r;
  // Destroys without waiting for a frame, so the references can be checked on the very next lines.
  w.destroyImmediate(r.gameObject());
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objectRef);
  EXPECT_THROW(ref->tag = "x", MissingReference);
  frames(3);
  EXPECT_EQ(crasher.updates, 3) << "the frame goes on after the failure";
  auto errors = log_.messages(LogLevel::Error);
  // Each of the three frames runs into the dead reference once and logs one error, with no merging
  // of repeats.
  ASSERT_EQ(errors.size(), 3u);
  // Searching backwards from position 0 can match only at the start of the message, so 0 means it
  // begins with "C (".
  EXPECT_EQ(errors[0].rfind("C (", 0), 0u);  // the object path comes first
  EXPECT_NE(errors[0].find("Crasher.update"), std::string::npos);
  EXPECT_NE(errors[0].find("Recorder"), std::string::npos);
}

TEST_F(ObjectsTest, CopiesRemapReferencesInsideTheHierarchyAndKeepOutsideOnes) {
  World& w = eng().world();
  GameObject& outside = w.createObject("Outside");
  auto& outsideRecorder = outside.addComponent<Recorder>();
  GameObject& tmpl = w.createTemplate("Piece");
  GameObject& tail = w.createObject("Tail", &tmpl.transform());
  auto& head = tmpl.addComponent<Recorder>();
  auto& tailRecorder = tail.addComponent<Recorder>();
  head.tag = "head";
  // One reference points inside the template and the next one outside it, so a single copy shows
  // both outcomes.
  head.peer = &tailRecorder;
  tailRecorder.peer = &outsideRecorder;
  tail.transform().setLocalPosition({0, 2, 0});
  calls().clear();
  EXPECT_EQ(w.findObjectOfType<Recorder>(), &outsideRecorder) << "templates are never found";

  GameObject& copy = w.instantiate(tmpl);
  auto* copyHead = copy.getComponent<Recorder>();
  Transform* copyTail = copy.transform().find("Tail");
  ASSERT_TRUE(copyHead && copyTail);
  EXPECT_EQ(copyHead->tag, "head");
  // The expected peer is the Recorder on the copy's own Tail, not tailRecorder, which still
  // belongs to the template.
  EXPECT_EQ(copyHead->peer.get(), copyTail->gameObject().getComponent<Recorder>());
  EXPECT_EQ(copyTail->gameObject().getComponent<Recorder>()->peer.get(), &outsideRecorder);
  EXPECT_EQ(copyTail->localPosition(), glm::vec3(0, 2, 0));
  // The tail's tag was never set, so its entries begin with the bare dot. Both awakes come before
  // either onEnable, and no start appears because no frame has run.
  EXPECT_EQ(calls(), (std::vector<std::string>{"head.awake", ".awake", "head.onEnable", ".onEnable"}))
      << "a copy wakes at once";
}

TEST_F(ObjectsTest, DeactivationStopsHooksAndReactivationWakesLateComponents) {
  World& w = eng().world();
  GameObject& parent = w.createObject("P");
  parent.setActive(false);
  // The child is never switched off itself; it is inactive only through its parent.
  GameObject& child = w.createObject("C", &parent.transform());
  auto& r = child.addComponent<Recorder>();
  r.tag = "c";
  frames(1);
  EXPECT_TRUE(calls().empty()) << "an inactive object does not wake";
  EXPECT_EQ(w.findObjectOfType<Recorder>(), nullptr);
  parent.setActive(true);
  frames(1);
  EXPECT_EQ(calls(), (std::vector<std::string>{"c.awake", "c.onEnable", "c.start"}));
  calls().clear();
  parent.setActive(false);
  // No frame runs after setActive(false), so onDisable must come from within that call.
  EXPECT_EQ(calls(), (std::vector<std::string>{"c.onDisable"}));
}

TEST_F(ObjectsTest, WorldPositionsFollowParentsAndReparentingCanKeepThem) {
  World& w = eng().world();
  GameObject& a = w.createObject("A");
  GameObject& b = w.createObject("B");
  a.transform().setPosition({10, 0, 0});
  a.transform().setEulerAngles({0, 90, 0});
  b.transform().setPosition({10, 0, 5});
  b.transform().setParent(&a.transform(), true);
  EXPECT_NEAR(glm::distance(b.transform().position(), glm::vec3(10, 0, 5)), 0.0f, 1e-4f);
  // With a turned 90 degrees about y, b's world offset of (0, 0, 5) was stored as local (-5, 0,
  // 0). Dropping the parent without keeping the world position turns that local value into the
  // world position.
  b.transform().setParent(nullptr, false);
  EXPECT_NEAR(glm::distance(b.transform().position(), glm::vec3(-5, 0, 0)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(a.transform().forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
  EXPECT_EQ(w.findByPath("A"), &a);
}

TEST_F(ObjectsTest, AnUpdateIsCalledWhereverTheClassGotIt) {
  World& w = eng().world();
  GameObject& object = w.createObject("Ticks");
  EXPECT_FALSE(object.addComponent<Still>().hasUpdate());
  Ticking& unnamed = object.addComponent<Ticking>();
  TickingNamed& inherited = object.addComponent<TickingNamed>();
  frames(3);
  EXPECT_EQ(unnamed.ticks, 3);
  EXPECT_EQ(inherited.ticks, 3);
}

}  // namespace
