/*
 * Checks how a manager is looked up through Instance(): found in the scene, cached, found anew
 * after a reload, created when absent, and refused while the engine quits. The small manager types
 * above the tests cover a plain manager, a subclass of it, and a pair that ask for each other in
 * awake(). Most cases load a scene by index first, since scene 0 holds a manager and scene 1 is
 * empty. The last case builds its own engine because it has to shut one down.
 */
#include "services/singleton/singleton.h"
#include "engine/core/scenes.h"
#include "tests/support/headless.h"

namespace Ormund {

class TestManager : public Singleton<TestManager> {
  ENGINE_COMPONENT(TestManager)
 public:
  int value = 0;
};

// Inherits Instance() from Singleton<TestManager>, so it shares its base's slot and has none of
// its own.
class DerivedManager : public TestManager {
  ENGINE_COMPONENT(DerivedManager)
};

// Two managers that look each other up when they wake.
class PartnerManager;
class LeadManager : public Singleton<LeadManager> {
  ENGINE_COMPONENT(LeadManager)
 public:
  void awake() override;
  PartnerManager* partner = nullptr;
};
class PartnerManager : public Singleton<PartnerManager> {
  ENGINE_COMPONENT(PartnerManager)
 public:
  void awake() override { lead = LeadManager::Instance(); }
  LeadManager* lead = nullptr;
};
// Defined down here because calling PartnerManager::Instance() needs the complete PartnerManager
// type.
void LeadManager::awake() { partner = PartnerManager::Instance(); }

namespace {

using namespace engine;

class SingletonTest : public testing_support::HeadlessTest {
 protected:
  SingletonTest() {
    eng().scenes().setBuildList({{"Game",
                                  [] {
                                    auto& m = createObject("Managers").addComponent<TestManager>();
                                    // A manager made on demand would hold the default 0, so
                                    // reading 7 proves that the scene's own one was found.
                                    m.value = 7;
                                    createObject("Kept").addComponent<DontDestroy>();
                                  }},
                                 {"Other", [] {}}});
  }
};

TEST_F(SingletonTest, FindsTheSceneInstanceOnceAndReturnsItEveryTime) {
  eng().scenes().loadNow(0);
  std::uint64_t before = eng().world().typeSearches();
  TestManager* first = TestManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->value, 7);
  EXPECT_EQ(TestManager::Instance(), first);
  // Two Instance() calls cost one search of the world: the second is answered from the cached
  // pointer.
  EXPECT_EQ(eng().world().typeSearches() - before, 1u);
}

TEST_F(SingletonTest, LeavingAndReenteringASceneFindsTheNewInstance) {
  eng().scenes().loadNow(0);
  // A Ref turns false when its object is destroyed, whereas the raw pointer from Instance() would
  // dangle after the next load.
  Ref<TestManager> first = TestManager::Instance();
  eng().scenes().loadNow(1);
  eng().scenes().loadNow(0);
  EXPECT_FALSE(first) << "the first scene's manager is gone";
  TestManager* second = TestManager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->value, 7);
  EXPECT_EQ(log_.count(LogLevel::Warning), 0);
  EXPECT_NE(eng().world().findByPath("Kept"), nullptr) << "kept across both loads";
}

TEST_F(SingletonTest, AMissingManagerIsCreatedKeptAndNamedAfterItsType) {
  eng().scenes().loadNow(1);
  TestManager* made = TestManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name(), "Ormund.TestManager (Singleton)");
  // Loading a scene destroys ordinary objects, so getting the same pointer back shows that the
  // created manager outlives the change.
  eng().scenes().loadNow(1);
  EXPECT_EQ(TestManager::Instance(), made);
}

// Neither exists: making one wakes it, which makes the other, which asks for
// the first again (it used to wait on its own lock for ever).
TEST_F(SingletonTest, ManagersMadeOnFirstUseThatAskForEachOtherWhenTheyWake) {
  eng().scenes().loadNow(1);
  LeadManager* lead = LeadManager::Instance();
  ASSERT_NE(lead, nullptr);
  ASSERT_NE(lead->partner, nullptr);
  // The nested call has to return the lead whose awake() is still running; a second lead made
  // there would fail this comparison.
  EXPECT_EQ(lead->partner->lead, lead);
  EXPECT_EQ(PartnerManager::Instance(), lead->partner);
}

TEST_F(SingletonTest, ASubclassFillsItsBaseSlot) {
  eng().scenes().loadNow(1);
  // Scene 1 has no TestManager, so the subclass is the only object that can answer for the base
  // type.
  auto& derived = eng().world().createObject("D").addComponent<DerivedManager>();
  EXPECT_EQ(TestManager::Instance(), &derived);
}

TEST(SingletonQuitTest, WhileQuittingEveryReadIsNoneWithTheWarning) {
  // Audio and log are declared before the engine's scope, so both outlive it. The warning count is
  // read after the engine is destroyed and therefore covers its teardown too.
  RecordingAudio audio;
  LogCapture log;
  {
    Engine eng(EngineConfig{}, nullptr, nullptr, &audio);
    Application::quit();
    // The quit request is followed by one step before the lookup, so Instance() is asked while the
    // engine is still alive but quitting.
    eng.step();
    EXPECT_EQ(TestManager::Instance(), nullptr);
  }
  ASSERT_EQ(log.count(LogLevel::Warning), 1);
  EXPECT_EQ(log.messages(LogLevel::Warning)[0], "[Singleton] Instance 'Ormund.TestManager' already destroyed. Returning null.");
}

}  // namespace
}  // namespace Ormund
