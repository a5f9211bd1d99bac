/*
 * Runs the effect managers in a headless world and follows their pooled copies from spawn to
 * return. A manager makes its pools when the scene starts, so the tests build it between
 * beginBuild and endBuild, fill in its templates and places, and step one frame before they look
 * at a pool. Timed returns are checked just before and just after the moment they are due. Random
 * scatter is forced where an exact value is needed, and the captured log shows whether a failure
 * was reported or nothing went wrong.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "services/effects/bullet_mgr.h"
#include "services/effects/effect_mgr.h"
#include "services/effects/particles.h"
#include "services/effects/receive_effect_mgr.h"
#include "engine/core/world.h"
#include "engine/platform/random.h"
#include "tests/support/headless.h"

namespace Ormund {
namespace {

using namespace engine;

class EffectsTest : public testing_support::HeadlessTest {
 protected:
  World& w() { return eng().world(); }
};

// --- EffectMgr ---------------------------------------------------------------

class EffectMgrTest : public EffectsTest {
 protected:
  EffectMgrTest() {
    w().beginBuild();
    GameObject& died = w().createTemplate("Died");
    GameObject& hp = w().createTemplate("HpAdd");
    GameObject& holder = w().createObject("EffectMgr");
    // Away from the origin, so that an effect placed relative to its parent could not be mistaken
    // for one placed at the world origin.
    holder.transform().setPosition({0, 0, 10});
    mgr = &holder.addComponent<EffectMgr>();
    mgr->DiedEffect = died;
    mgr->HpAddEffect = hp;
    w().endBuild();
    frames(1);  // the scene starts
  }
  // Usable only after the first frame, when the pools exist, and only with the key of an existing
  // pool: both the registry and the result of the lookup are dereferenced unchecked.
  ObjectPool& pool(const std::string& key) { return *(*mgr->_objectpool)[key]; }
  EffectMgr* mgr = nullptr;
};

// Count means two things here: on _objectpool it is the number of pools, on a single pool the
// number of copies in use. CountAll adds the copies that are waiting. One waiting copy is made in
// advance for each effect.
TEST_F(EffectMgrTest, TheSceneStartMakesOneCopyOfEachEffectUnderTheManager) {
  ASSERT_TRUE(mgr->_objectpool);
  EXPECT_EQ(mgr->_objectpool->Count(), 2);
  EXPECT_EQ(pool("DiedEffectObjectPoolKey").CountInactive(), 1);
  EXPECT_EQ(pool("HpAddEffectObjectPoolKey").CountInactive(), 1);
  Ref<GameObject> copy = pool("DiedEffectObjectPoolKey").InactiveObjects().front();
  EXPECT_EQ(copy->transform().parent(), &mgr->transform());
  EXPECT_EQ(copy->name(), "Died");
  EXPECT_EQ(EffectMgr::Instance(), mgr);
}

TEST_F(EffectMgrTest, AnEffectAppearsAtTheWorldOriginAndReturnsFiveSecondsLater) {
  Ref<GameObject> e = EffectMgr::Instance()->getHpADDEffect();
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->activeInHierarchy());
  EXPECT_NEAR(glm::length(e->transform().position()), 0.0f, 1e-5f) << "world origin, though the manager is at z 10";
  EXPECT_EQ(e->name(), "HpAdd");
  e->transform().setPosition({3, 0, 0});  // the caller moves it
  // 4.95 s and then 5.05 s: the two checks stand on either side of the five seconds.
  seconds(4.95);
  EXPECT_TRUE(pool("HpAddEffectObjectPoolKey").ContainsActive(e));
  seconds(0.1);
  EXPECT_TRUE(pool("HpAddEffectObjectPoolKey").ContainsInactive(e));
  EXPECT_FALSE(e->activeSelf());
}

TEST_F(EffectMgrTest, TwoDeathsOneSecondApartUseTwoCopiesReturningFiveSecondsAfterEachSpawn) {
  ObjectPool& died = pool("DiedEffectObjectPoolKey");
  Ref<GameObject> first = mgr->getDiedEffect();
  seconds(1.0);
  // The first copy is still in use, so the pool has to make another. From then on it owns two, and
  // each goes back on its own timer, not when the latest one ends.
  Ref<GameObject> second = mgr->getDiedEffect();
  EXPECT_FALSE(first == second);
  EXPECT_EQ(died.Count(), 2);
  EXPECT_EQ(died.CountAll(), 2);
  seconds(3.95);  // 4.95 s after the first spawn
  EXPECT_EQ(died.Count(), 2);
  seconds(0.1);   // 5.05 s after the first
  EXPECT_TRUE(died.ContainsInactive(first));
  EXPECT_TRUE(died.ContainsActive(second));
  seconds(0.9);   // 4.95 s after the second
  EXPECT_TRUE(died.ContainsActive(second));
  seconds(0.1);
  EXPECT_TRUE(died.ContainsInactive(second));
  EXPECT_EQ(died.Count(), 0);
  EXPECT_EQ(died.CountAll(), 2);
  // The first copy in the queue is reused next.
  EXPECT_EQ(mgr->getDiedEffect(), first);
}

TEST_F(EffectMgrTest, ACopyKeepsEveryAuthoredFieldAndMakesPoolsOfItsOwn) {
  // The original has already made its pools under the old key, so only the copy builds one named
  // Bursts. It does so at its own start, which is why a frame passes before its pools are read.
  mgr->DiedEffectObjectPoolKey = "Bursts";
  GameObject& copyObject = w().instantiate(mgr->gameObject());
  auto* copy = copyObject.getComponent<EffectMgr>();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->DiedEffectObjectPoolKey, "Bursts");
  EXPECT_EQ(copy->HpAddEffectObjectPoolKey, mgr->HpAddEffectObjectPoolKey);
  EXPECT_EQ(copy->DiedEffect.get(), mgr->DiedEffect.get());
  frames(1);
  ASSERT_TRUE(copy->_objectpool);
  EXPECT_NE(&*copy->_objectpool, &*mgr->_objectpool);
  EXPECT_EQ((*copy->_objectpool)["Bursts"]->CountInactive(), 1);
}

TEST_F(EffectMgrTest, ReturningAnEffectThatIsNoLongerActiveDoesNothing) {
  Ref<GameObject> e = mgr->getDiedEffect();
  // Returned by hand while the timed return is still pending. When that comes due after five
  // seconds it must neither log an error nor queue the copy a second time, which would make the
  // inactive count 2.
  pool("DiedEffectObjectPoolKey").Despawn(e);
  seconds(5.1);
  EXPECT_EQ(pool("DiedEffectObjectPoolKey").CountInactive(), 1);
  EXPECT_EQ(log_.count(LogLevel::Error), 0);
}

TEST_F(EffectsTest, AMissingTemplateIsOneLoggedErrorAndTheOtherEffectStillWorks) {
  w().beginBuild();
  auto& mgr = w().createObject("EffectMgr").addComponent<EffectMgr>();
  mgr.HpAddEffect = w().createTemplate("HpAdd");
  w().endBuild();
  frames(1);
  // Only DiedEffect was left unset. Its pool is refused with one error and the other is still
  // made, so asking for the missing effect gives an empty reference and a second error.
  ASSERT_EQ(log_.count(LogLevel::Error), 1);
  EXPECT_EQ(log_.messages(LogLevel::Error)[0], "The parameter 'prefab' can not be null in the objectpool.");
  EXPECT_EQ(mgr._objectpool->Count(), 1);
  EXPECT_FALSE(mgr.getDiedEffect());
  EXPECT_EQ(log_.count(LogLevel::Error), 2) << "the failed lookup is logged";
  EXPECT_TRUE(mgr.getHpADDEffect());
}

TEST_F(EffectsTest, AnEmptyManagerMadeByInstanceLogsInsteadOfCrashing) {
  // No manager was built, yet Instance gives one back. It has no templates, so its effects stay
  // empty both before and after its start.
  EffectMgr* made = EffectMgr::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_FALSE(made->getDiedEffect()) << "before its scene start there are no pools";
  frames(1);
  EXPECT_FALSE(made->getDiedEffect());
  EXPECT_FALSE(made->getHpADDEffect());
  EXPECT_GE(log_.count(LogLevel::Error), 2);
}

// --- ReceiveEffectMgr --------------------------------------------------------

class ReceiveTest : public EffectsTest {
 protected:
  // The start and the two ends lie in different places, so a copy's position tells which target it
  // flew to. Diamonds get a parent of their own while integral tokens stay under the manager,
  // which lets the tests tell the two parents apart.
  ReceiveTest() {
    w().beginBuild();
    GameObject& diamond = w().createTemplate("Diamond");
    GameObject& integral = w().createTemplate("Integral");
    GameObject& holder = w().createObject("ReceiveEffectMgr");
    diamondParent = &w().createObject("DiamondParent");
    start = &w().createObject("Start");
    start->transform().setPosition({-2, -3, 0});
    diamondEnd = &w().createObject("DiamondEnd");
    diamondEnd->transform().setPosition({5, 4, 0});
    integralEnd = &w().createObject("IntegralEnd");
    integralEnd->transform().setPosition({-5, 4, 0});
    mgr = &holder.addComponent<ReceiveEffectMgr>();
    mgr->DiamondParent = diamondParent->transform();
    mgr->DiamondEffectPrefab = diamond;
    mgr->DiamondEffectEndPositon = diamondEnd->transform();
    mgr->IntegralEffectEndPositon = integralEnd->transform();
    mgr->DiamondEffectStartPositon = start->transform();
    mgr->IntegralEffectPrefab = integral;
    w().endBuild();
    frames(1);
  }
  ObjectPool& diamonds() { return *(*mgr->_objectpool)["DiamondObjectPoolKey"]; }
  ObjectPool& integrals() { return *(*mgr->_objectpool)["IntegralObjectPoolKey"]; }

  ReceiveEffectMgr* mgr = nullptr;
  GameObject* diamondParent = nullptr;
  GameObject* start = nullptr;
  GameObject* diamondEnd = nullptr;
  GameObject* integralEnd = nullptr;
};

TEST_F(ReceiveTest, TheSceneStartSetsREAndMakesOneCopyOfEachToken) {
  EXPECT_EQ(ReceiveEffectMgr::RE.get(), mgr);
  EXPECT_EQ(diamonds().CountInactive(), 1);
  EXPECT_EQ(integrals().CountInactive(), 1);
  EXPECT_EQ(diamonds().InactiveObjects().front()->transform().parent(), &diamondParent->transform());
  EXPECT_EQ(integrals().InactiveObjects().front()->transform().parent(), &mgr->transform());
}

TEST_F(ReceiveTest, ADiamondBurstEndsInThePoolWhichHoldsAsManyAsFlewAtOnce) {
  // The point passed in is far from the Start object, so a diamond that used it would fail the
  // distance check below. The 21 is shared among eight diamonds.
  ReceiveEffectMgr::RE->GenerateDiamondEffects({100, 100, 100}, 21);
  EXPECT_TRUE(log_.contains("8数量"));
  // The highest number in flight at one time. The pool makes a copy only when none is waiting, so
  // its final size must equal this peak. The 150 frames are 2.5 s, well beyond the flight of the
  // last diamond.
  int most = 0;
  std::vector<Ref<GameObject>> seen;
  bool startedAtStart = true;
  for (int f = 0; f < 150; ++f) {
    most = std::max(most, diamonds().Count());
    for (const auto& d : diamonds().ActiveObjects())
      if (std::find(seen.begin(), seen.end(), d) == seen.end()) {
        seen.push_back(d);
        // A new diamond sits at the start point when it appears (StartPoint is ignored).
        if (glm::distance(d->transform().position(), start->transform().position()) > 1.2f) startedAtStart = false;
      }
    frames(1);
  }
  EXPECT_TRUE(startedAtStart);
  EXPECT_EQ(diamonds().Count(), 0) << "every diamond came back";
  EXPECT_GE(most, 1);
  EXPECT_EQ(diamonds().CountAll(), most);
  EXPECT_EQ(diamonds().CountInactive(), most);
  for (const auto& d : diamonds().InactiveObjects()) {
    EXPECT_NEAR(glm::distance(d->transform().position(), diamondEnd->transform().position()), 0.0f, 1e-4f);
    EXPECT_EQ(d->transform().parent(), &diamondParent->transform());
  }
  EXPECT_EQ(log_.count(LogLevel::Error), 0);
}

TEST_F(ReceiveTest, EightDiamondsFlyOnePerFrameAndArriveAfterAboutNineTenthsOfASecond) {
  LookRandom::force({1.0, 1.0});  // the first diamond scatters by (1, 0.5, 0)
  mgr->GenerateDiamondEffects({}, 8);
  ASSERT_EQ(diamonds().Count(), 1);
  Ref<GameObject> first = diamonds().ActiveObjects().front();
  frames(7);
  EXPECT_EQ(diamonds().Count(), 8) << "one diamond a frame";
  // Seven frames have passed since the first diamond appeared, so this lands at 0.32 s, just after
  // its 0.3 s scatter. The start (-2, -3, 0) plus (1, 0.5, 0) gives (-1, -2.5, 0). The later
  // checks fall at 0.57 s and 0.97 s.
  seconds(0.3 - 7.0 / 60.0 + 0.02);
  glm::vec3 scattered = first->transform().position();
  EXPECT_NEAR(glm::distance(scattered, glm::vec3(-1, -2.5f, 0)), 0.0f, 1e-3f);
  seconds(0.25);  // still waiting out its delay
  EXPECT_NEAR(glm::distance(first->transform().position(), scattered), 0.0f, 1e-3f);
  diamondEnd->transform().setPosition({50, 0, 0});  // too late: the target was taken when the scatter ended
  seconds(0.4);
  EXPECT_TRUE(diamonds().ContainsInactive(first));
  EXPECT_NEAR(glm::distance(first->transform().position(), glm::vec3(5, 4, 0)), 0.0f, 1e-3f);
}

TEST_F(ReceiveTest, DisablingTheManagerMidFlightDeactivatesEveryFlyingCopyAtOnce) {
  mgr->GenerateDiamondEffects({}, 10);
  mgr->GenerateIntegralEffects({1, 1, 0});
  frames(12);
  ASSERT_EQ(diamonds().Count(), 8);
  ASSERT_EQ(integrals().Count(), 1);
  // Copied out before the manager is disabled, because the active lists are empty afterwards. The
  // integral token goes in last, and flying.back() relies on that below.
  std::vector<Ref<GameObject>> flying(diamonds().ActiveObjects().begin(), diamonds().ActiveObjects().end());
  flying.push_back(integrals().ActiveObjects().front());
  mgr->setEnabled(false);
  EXPECT_EQ(diamonds().Count(), 0);
  EXPECT_EQ(integrals().Count(), 0);
  for (auto& copy : flying) EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(diamonds().CountInactive(), 8);
  // Flying again at once, a reused copy makes its whole new flight: the
  // stopped flight cannot return it early.
  mgr->setEnabled(true);
  mgr->GenerateIntegralEffects({0, 0, 0});
  Ref<GameObject> again = integrals().ActiveObjects().front();
  EXPECT_EQ(again, flying.back());
  // A token's flight ends between 0.83 and 0.88 s. The stopped flight was 12 frames, or 0.2 s,
  // older and would have ended by about 0.68 s, so a token still active at 0.8 s is on its new
  // flight alone.
  seconds(0.8);
  EXPECT_TRUE(integrals().ContainsActive(again));
  seconds(0.1);
  EXPECT_TRUE(integrals().ContainsInactive(again));
  seconds(2.0);
  EXPECT_EQ(diamonds().CountInactive(), 8);
  for (auto& copy : flying) EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(log_.count(LogLevel::Error), 0);
}

TEST_F(ReceiveTest, AnIntegralTokenGrowsToTwiceItsSizeAndFliesToItsEnd) {
  mgr->GenerateIntegralEffects({1, 2, 0});
  ASSERT_EQ(integrals().Count(), 1);
  Ref<GameObject> token = integrals().ActiveObjects().front();
  EXPECT_EQ(token->transform().localScale(), glm::vec3(2.0f));
  EXPECT_EQ(token->transform().position(), glm::vec3(1, 2, 0));
  seconds(0.28);
  EXPECT_EQ(token->transform().position(), glm::vec3(1, 2, 0)) << "the move waits 0.3 s";
  // 0.83 s after the spawn the token is still flying, and at 0.88 s it is back in the pool, lying
  // at its end point.
  seconds(0.55);
  EXPECT_TRUE(integrals().ContainsActive(token));
  seconds(0.05);
  EXPECT_TRUE(integrals().ContainsInactive(token));
  EXPECT_NEAR(glm::distance(token->transform().position(), glm::vec3(-5, 4, 0)), 0.0f, 1e-4f);
}

TEST_F(ReceiveTest, ADiamondKeyOtherThanTheDefaultFindsNoPool) {
  w().beginBuild();
  auto& other = w().createObject("Other").addComponent<ReceiveEffectMgr>();
  other.DiamondObjectPoolKey = "Gems";
  other.DiamondEffectPrefab = w().createTemplate("Gem");
  other.IntegralEffectPrefab = w().createTemplate("Point");
  other.DiamondEffectStartPositon = start->transform();
  w().endBuild();
  frames(1);
  other.GenerateDiamondEffects({}, 3);
  EXPECT_EQ((*other._objectpool)["Gems"]->Count(), 0);
  EXPECT_EQ(log_.count(LogLevel::Error), 1);
}

// All parts but the last are the value divided by the count and rounded toward zero; the last
// takes what is left. Here 5 / 8 is 0 seven times, which leaves 5.
TEST(SplitIntTest, FiveIntoEightIsSevenZerosAndAFive) {
  LogCapture log;
  EXPECT_EQ(ReceiveEffectMgr::SplitInt(5, 8), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 5}));
  EXPECT_EQ(log.messages(LogLevel::Debug).front(), "8数量");
  EXPECT_EQ(log.count(LogLevel::Debug), 8) << "the count and each of the seven equal parts";
}

TEST(SplitIntTest, PartsSumToTheValue) {
  LogCapture log;
  // 21 / 8 gives 2, seven of them make 14, and the last part is 7. Below, -7 / 2 gives -3 and
  // leaves -4. A count of 1 has no equal parts, and a count of 0 gives an empty list and the one
  // logged error.
  EXPECT_EQ(ReceiveEffectMgr::SplitInt(21, 8), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 7}));
  EXPECT_EQ(ReceiveEffectMgr::SplitInt(-7, 2), (std::vector<int>{-3, -4})) << "truncated toward zero";
  EXPECT_EQ(ReceiveEffectMgr::SplitInt(9, 1), (std::vector<int>{9}));
  EXPECT_TRUE(ReceiveEffectMgr::SplitInt(9, 0).empty());
  EXPECT_EQ(log.count(LogLevel::Error), 1);
}

// --- BulletMgr ---------------------------------------------------------------

TEST_F(EffectsTest, ABulletBurstFliesFiveTokensFromTheStartToTheTarget) {
  w().beginBuild();
  GameObject& holder = w().createObject("BulletMgr");
  GameObject& from = w().createObject("From");
  from.transform().setPosition({0, -4, 0});
  GameObject& to = w().createObject("To");
  to.transform().setPosition({6, 6, 0});
  auto& mgr = holder.addComponent<BulletMgr>();
  mgr.StartPositon = from.transform();
  mgr.IntegralEffectEndPositon = to.transform();
  mgr.IntegralEffectPrefab = w().createTemplate("Token");
  w().endBuild();
  frames(1);
  ASSERT_EQ(BulletMgr::BM.get(), &mgr);
  ObjectPool& tokens = *(*mgr._objectpool)["IntegralObjectPoolKey"];
  EXPECT_EQ(tokens.CountInactive(), 1);
  BulletMgr::BM->GenerateIntegralEffects();
  // After four frames all five tokens are out and none has arrived yet. They are still near the
  // start, and the pool has grown from its one prepared copy to five.
  frames(4);
  EXPECT_EQ(tokens.Count(), 5);
  for (const auto& t : tokens.ActiveObjects()) {
    // These tokens keep their own size, unlike those of ReceiveEffectMgr, which are doubled.
    EXPECT_EQ(t->transform().localScale(), glm::vec3(1.0f));
    EXPECT_LE(glm::distance(t->transform().position(), glm::vec3(0, -4, 0)), 1.5f * 1.2f);
    EXPECT_EQ(t->transform().parent(), &holder.transform());
  }
  seconds(1.0);
  EXPECT_EQ(tokens.Count(), 0);
  EXPECT_EQ(tokens.CountAll(), 5);
  for (const auto& t : tokens.InactiveObjects())
    EXPECT_NEAR(glm::distance(t->transform().position(), glm::vec3(6, 6, 0)), 0.0f, 1e-4f);
  EXPECT_EQ(log_.count(LogLevel::Error), 0);
}

// --- Particle helpers --------------------------------------------------------

TEST_F(EffectsTest, ParticlesControllerSetsRateAndStartSpeedOfItsSystem) {
  GameObject& go = w().createObject("Fx");
  auto& ps = go.addComponent<ParticleSystem>();
  auto& ctr = go.addComponent<ParticlesController>();
  // Checked without stepping a frame: the controller has found the system by the time it is added,
  // so the system goes onto the object first.
  EXPECT_EQ(ctr._ps.get(), &ps);
  ctr.SetRateOverTime(42.0f);
  ctr.SetStartSpeed(7.5f);
  EXPECT_EQ(ps.rateOverTime, 42.0f);
  EXPECT_EQ(ps.startSpeed, 7.5f);
}

TEST_F(EffectsTest, RandomizeParticleSystemStartsPartWayThroughAndPlays) {
  w().beginBuild();
  GameObject& go = w().createObject("Fx");
  auto& ps = go.addComponent<ParticleSystem>();
  // With this off, only the randomizer can set the system playing. The 5 s lifetime is longer than
  // the half second skipped, so no particle has died and the count equals what was emitted: 100 a
  // second for 0.5 s is 50, plus a frame's worth.
  ps.playOnAwake = false;
  ps.duration = 2.0f;
  ps.rateOverTime = 100.0f;
  ps.startLifetime = 5.0f;
  auto& rnd = go.addComponent<RandomizeParticleSystem>();
  rnd.simulationVariance = 0.5f;
  // An object without a particle system: its randomizer must get through the start with ps left
  // empty.
  GameObject& bare = w().createObject("Bare");
  auto& none = bare.addComponent<RandomizeParticleSystem>();
  w().endBuild();
  EXPECT_FALSE(ps.isPlaying());
  LookRandom::force({0.5});  // 2 s x 0.5 x 0.5 = 0.5 s ahead: about 50 particles
  frames(1);
  EXPECT_EQ(LookRandom::forcedLeft(), 0u);
  EXPECT_EQ(rnd.ps.get(), &ps);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_GE(ps.particleCount(), 45);
  EXPECT_LE(ps.particleCount(), 55);
  EXPECT_FALSE(none.ps);
}

// Built on its own, without an object or a world, so these are the plain initial values of the
// fields.
TEST(LightFlickeringTest, HoldsItsDefaults) {
  LightFlickering l;
  EXPECT_TRUE(l.useCurrentLightIntensityInsteadOfBias);
  EXPECT_EQ(l.bias, 1.0f);
  EXPECT_FLOAT_EQ(l.flameFrequency1, 0.12f);
  EXPECT_FLOAT_EQ(l.flameAmplitude1, 0.09f);
  EXPECT_FLOAT_EQ(l.flameFrequency2, 12.0f);
  EXPECT_FLOAT_EQ(l.flameAmplitude2, 0.009f);
}

}  // namespace
}  // namespace Ormund
