/*
 * Checks pooling in a headless world: ObjectPool keeps a queue of inactive copies and a list of
 * active ones, DictionaryObjectPool finds pools by name or position, and PoolManager caches
 * disposed objects and hands them out again by name. Copies move from the queue to the active list
 * on Spawn and back on Despawn. A Ref tests false once its object is gone, which is how the tests
 * see destruction. Deferred destruction needs a frame to run, so frames(1) comes before those
 * checks, while destroyImmediate needs none. Spawn and despawn events are recorded in one static
 * log shared by the Listener copies.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/rect_transform.h"
#include "engine/core/resources.h"
#include "engine/core/world.h"
#include "services/pools/object_pool.h"
#include "services/pools/pool_manager.h"
#include "tests/support/headless.h"

namespace Ormund {
namespace {

using namespace engine;

// Hears every spawn and despawn of its pool.
class Listener : public Component, public ISpawnEvent, public IDespawnEvent {
  ENGINE_COMPONENT(Listener)
 public:
  // Static because every copy of the template carries its own Listener, and the tests need one
  // list in the order the calls came. It outlives a single test, so the fixture clears it.
  static std::vector<std::string>& heard() {
    static std::vector<std::string> h;
    return h;
  }
  // The event belongs to the pool, not to one copy, so a Listener is also called when a sibling is
  // spawned. Comparing handles tells the two cases apart.
  void OnSpawned(GameObject& target, ObjectPool&) override {
    heard().push_back(std::string(target.handle() == gameObject().handle() ? "self" : "other") + " spawned");
  }
  void OnDespawned(GameObject& target, ObjectPool&) override {
    heard().push_back(std::string(target.handle() == gameObject().handle() ? "self" : "other") + " despawned");
  }
};

class PoolsTest : public testing_support::HeadlessTest {
 protected:
  PoolsTest() : hit(eng().world().createTemplate("Hit")) { Listener::heard().clear(); }
  // The world owns the template; this is only a reference to it. Tests that change it do so before
  // building a pool, because copies take its state when they are made.
  GameObject& hit;
};

TEST_F(PoolsTest, PreallocatedCopiesAreReusedBeforeTheQueueGrows) {
  ObjectPool pool(hit, 3);
  // CountInactive is the queue and Count only the active copies, so a fresh pool of 3 reports 3
  // and 0.
  EXPECT_EQ(pool.CountInactive(), 3);
  EXPECT_EQ(pool.Count(), 0);
  // Taken before the first Spawn, since spawning removes entries from the queue. It keeps the
  // original order to compare against.
  std::vector<Ref<GameObject>> made(pool.InactiveObjects().begin(), pool.InactiveObjects().end());
  for (auto& copy : made) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->isTemplate());
  }
  for (int i = 0; i < 3; ++i) {
    Ref<GameObject> spawned = pool.Spawn();
    EXPECT_EQ(spawned, made[static_cast<std::size_t>(i)]) << "front of the queue first";
    EXPECT_TRUE(spawned->activeSelf());
  }
  EXPECT_EQ(pool.CountInactive(), 0);
  // The queue is empty now, so this copy has to be made on demand: 4 active and 0 queued give a
  // CountAll of 4.
  Ref<GameObject> fourth = pool.Spawn();
  EXPECT_TRUE(fourth);
  for (auto& copy : made) EXPECT_FALSE(copy == fourth);
  EXPECT_EQ(pool.Count(), 4);
  EXPECT_EQ(pool.CountAll(), 4);
  EXPECT_TRUE(pool.ContainsActive(fourth));
}

TEST_F(PoolsTest, SpawnPlacesTheCopyAndKeepsItsWorldPositionUnderTheParent) {
  GameObject& parent = eng().world().createObject("Parent");
  parent.transform().setPosition({10, 0, 0});
  hit.transform().setPosition({1, 2, 3});
  ObjectPool pool(hit, &parent.transform(), 1);
  Ref<GameObject> queued = pool.InactiveObjects().front();
  EXPECT_EQ(queued->transform().parent(), &parent.transform());
  // The parent stands at (10, 0, 0), so keeping the template's world position means a local
  // position of (-9, 2, 3).
  EXPECT_EQ(queued->transform().position(), glm::vec3(1, 2, 3)) << "world position kept when parented";
  glm::quat turn = eulerToQuat({0, 90, 0});
  Ref<GameObject> copy = pool.Spawn({4, 5, 6}, turn);
  EXPECT_NEAR(glm::distance(copy->transform().position(), glm::vec3(4, 5, 6)), 0.0f, 1e-5f);
  // A quaternion and its negative describe the same rotation, so the absolute value of the dot
  // product is compared with 1.
  EXPECT_NEAR(glm::abs(glm::dot(copy->transform().rotation(), turn)), 1.0f, 1e-5f);
  // Without arguments the copy goes to the world origin, neither the parent's (10, 0, 0) nor the
  // template's (1, 2, 3).
  Ref<GameObject> atOrigin = pool.Spawn();
  EXPECT_NEAR(glm::length(atOrigin->transform().position()), 0.0f, 1e-5f);
}

TEST_F(PoolsTest, SpawnSkipsAQueuedCopyDestroyedElsewhere) {
  ObjectPool pool(hit, 3);
  std::vector<Ref<GameObject>> made(pool.InactiveObjects().begin(), pool.InactiveObjects().end());
  // The dead reference stays at the front of the queue until Spawn reaches it. Spawn then drops it
  // and takes made[1], leaving 3 - 1 - 1 = 1 queued.
  eng().world().destroyImmediate(*made[0]);
  Ref<GameObject> spawned = pool.Spawn();
  EXPECT_EQ(spawned, made[1]);
  EXPECT_EQ(pool.CountInactive(), 1) << "the dead copy was dropped";
  eng().world().destroy(*made[2]);
  frames(1);
  // Only the dead made[2] was queued, so Spawn discards it and makes a new copy. That one and
  // made[1] are the 2 counted below.
  EXPECT_TRUE(pool.Spawn());
  EXPECT_EQ(pool.CountAll(), 2) << "the queue ran dry of live copies and grew by one";
}

TEST_F(PoolsTest, DespawningTwiceReturnsTrueThenFalse) {
  ObjectPool pool(hit);
  ObjectPool other(hit);
  Ref<GameObject> copy = pool.Spawn();
  // A refused Despawn must leave the copy untouched, or the call on its own pool below would not
  // return true.
  EXPECT_FALSE(other.Despawn(copy)) << "not held by that pool";
  EXPECT_TRUE(pool.Despawn(copy));
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_TRUE(pool.ContainsInactive(copy));
  // The copy is already queued. Adding it again would let two later spawns hand out the same
  // object, so the count stays at 1.
  EXPECT_FALSE(pool.Despawn(copy));
  EXPECT_EQ(pool.CountInactive(), 1);
  EXPECT_EQ(pool.Count(), 0);
}

TEST_F(PoolsTest, DespawnPurgesActiveCopiesDestroyedBehindThePoolsBack) {
  ObjectPool pool(hit);
  Ref<GameObject> a = pool.Spawn();
  Ref<GameObject> b = pool.Spawn();
  eng().world().destroyImmediate(*a);
  // The pool is not told about the destruction, so the dead copy still counts as active until the
  // next Despawn.
  EXPECT_EQ(pool.Count(), 2);
  // Clears out both entries, but only b goes to the queue: 0 active, 1 in all.
  EXPECT_TRUE(pool.Despawn(b));
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.CountAll(), 1);
}

TEST_F(PoolsTest, DespawnAllWithDestroyEmptiesTheActiveListAndLeavesTheQueue) {
  ObjectPool pool(hit, 2);
  Ref<GameObject> a = pool.Spawn();
  Ref<GameObject> b = pool.Spawn();
  // The two preallocated copies are used up, so c is a third one. Despawning it leaves a and b
  // active and c alone in the queue.
  Ref<GameObject> c = pool.Spawn();
  pool.Despawn(c);
  std::vector<Ref<GameObject>> queued(pool.InactiveObjects().begin(), pool.InactiveObjects().end());
  EXPECT_TRUE(pool.DespawnAllActiveObjects(true));
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_EQ(pool.CountInactive(), 1);
  EXPECT_EQ(pool.InactiveObjects().front(), queued.front());
  frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(c);
}

TEST_F(PoolsTest, DespawnAllWithoutDestroyQueuesEveryCopyInSpawnOrder) {
  ObjectPool pool(hit);
  Ref<GameObject> a = pool.Spawn();
  Ref<GameObject> b = pool.Spawn();
  EXPECT_TRUE(pool.DespawnAllActiveObjects());
  EXPECT_EQ(pool.CountInactive(), 2);
  // Spawn takes from the front, so this order means the copy spawned first is also reused first.
  EXPECT_EQ(pool.InactiveObjects()[0], a);
  EXPECT_EQ(pool.InactiveObjects()[1], b);
  EXPECT_FALSE(a->activeSelf());
}

TEST_F(PoolsTest, DeAllocateStopsWhenTheQueueIsEmpty) {
  ObjectPool pool(hit, 2);
  std::vector<Ref<GameObject>> made(pool.InactiveObjects().begin(), pool.InactiveObjects().end());
  Ref<GameObject> active = pool.Spawn();
  pool.Allocate(1);
  EXPECT_EQ(pool.CountInactive(), 2);
  // Asks for 10 with only 2 queued: made[1] and the copy just allocated go, and the rest of the
  // request is dropped.
  pool.DeAllocate(10);
  EXPECT_EQ(pool.CountInactive(), 0);
  EXPECT_EQ(pool.Count(), 1);
  frames(1);
  EXPECT_FALSE(made[1]);
  EXPECT_TRUE(active) << "active copies are not touched";
}

TEST_F(PoolsTest, AllocateMakesInactiveCopiesWithoutSubscribingTheirListeners) {
  hit.addComponent<Listener>();
  // Built without a size, so the copies come from Allocate alone. Copies preallocated by the
  // constructor do subscribe, as the next test shows.
  ObjectPool pool(hit);
  pool.Allocate(2);
  pool.Allocate(0);
  pool.Allocate(-3);
  EXPECT_EQ(pool.CountInactive(), 2);
  EXPECT_EQ(pool.OnObjectSpawn.subscriberCount(), 0);
  EXPECT_EQ(pool.OnObjectDeSpawn.subscriberCount(), 0);
  // Spawning does not subscribe the copy either, so its Listener misses even its own spawn.
  pool.Spawn();
  EXPECT_TRUE(Listener::heard().empty());
}

TEST_F(PoolsTest, ListenersHearEverySpawnOfThePoolAndLeaveWhenTheirCopyIsDestroyed) {
  hit.addComponent<Listener>();
  ObjectPool pool(hit, 2);
  EXPECT_EQ(pool.OnObjectSpawn.subscriberCount(), 2);
  std::vector<std::string> plain;
  pool.OnObjectSpawn += [&](GameObject& target, ObjectPool& sender) {
    plain.push_back(target.name());
    EXPECT_EQ(&sender, &pool);
  };
  Ref<GameObject> a = pool.Spawn();
  // Handlers run in the order they subscribed. The first copy is both the first subscriber and the
  // front of the queue, so "self" comes before "other".
  EXPECT_EQ(Listener::heard(), (std::vector<std::string>{"self spawned", "other spawned"}));
  EXPECT_EQ(plain, (std::vector<std::string>{"Hit"}));
  Listener::heard().clear();
  // Destroying the copy still raises the event first, so its own listener hears it. Its
  // subscriptions are gone right after the call, before any frame runs: 3 - 1 = 2 for spawns and 2
  // - 1 = 1 for despawns.
  EXPECT_TRUE(pool.Despawn(a, true));
  EXPECT_EQ(Listener::heard(), (std::vector<std::string>{"self despawned", "other despawned"}));
  EXPECT_EQ(pool.OnObjectSpawn.subscriberCount(), 2) << "one listener and the plain handler";
  EXPECT_EQ(pool.OnObjectDeSpawn.subscriberCount(), 1);
  frames(1);
  Listener::heard().clear();
  pool.Spawn();
  EXPECT_EQ(Listener::heard(), (std::vector<std::string>{"self spawned"}));
}

TEST_F(PoolsTest, AListenerDestroyedBehindThePoolsBackIsSkipped) {
  hit.addComponent<Listener>();
  ObjectPool pool(hit, 2);
  eng().world().destroyImmediate(*pool.InactiveObjects().front());
  EXPECT_TRUE(pool.Spawn());
  // One entry, from the surviving copy. Had the destroyed copy's listener been called, there would
  // be an "other spawned" as well.
  EXPECT_EQ(Listener::heard(), (std::vector<std::string>{"self spawned"}));
}

TEST_F(PoolsTest, AHandlerAddedDuringARaiseHearsOnlyTheNextOne) {
  ObjectPool pool(hit);
  int late = 0;
  bool added = false;
  pool.OnObjectSpawn += [&](GameObject&, ObjectPool& sender) {
    if (!added) {
      added = true;
      // Subscribes to the event while it is being raised, so the raise has to cope with its
      // handler list growing. The flag keeps this to one extra handler.
      sender.OnObjectSpawn += [&](GameObject&, ObjectPool&) { ++late; };
    }
  };
  pool.Spawn();
  EXPECT_EQ(late, 0);
  pool.Spawn();
  EXPECT_EQ(late, 1);
}

TEST_F(PoolsTest, ANoneTemplateIsALoggedErrorAndNoPool) {
  try {
    ObjectPool pool(Ref<GameObject>{}, 2);
    FAIL() << "a pool was made";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "The parameter 'prefab' can not be null in the objectpool.");
  }
  // Checked before the dictionary is tried below, so the count covers the constructor alone.
  ASSERT_EQ(log_.count(LogLevel::Error), 1);
  EXPECT_EQ(log_.messages(LogLevel::Error)[0], "The parameter 'prefab' can not be null in the objectpool.");

  DictionaryObjectPool pools;
  // The exception comes before anything is stored, so no half-made entry is left under "x".
  EXPECT_THROW(pools.AddObjectPool("x", Ref<GameObject>{}, nullptr, 1), std::invalid_argument);
  EXPECT_EQ(pools.Count(), 0);
  EXPECT_EQ(pools["x"], nullptr);
}

TEST_F(PoolsTest, DuplicateNamesFindAndRemoveTheFirst) {
  GameObject& other = eng().world().createTemplate("Other");
  DictionaryObjectPool pools;
  pools.AddObjectPool("fx", hit);
  pools.AddObjectPool("fx", other, 1);
  ObjectPool* first = pools[0];
  ObjectPool* second = pools[1];
  EXPECT_EQ(pools["fx"], first);
  EXPECT_EQ(pools["none"], nullptr);
  EXPECT_TRUE(pools.RemoveObjectPool("fx"));
  EXPECT_EQ(pools.Count(), 1);
  EXPECT_EQ(pools["fx"], second);
  // One queued copy identifies the pool built from Other, since the first was added without a
  // size.
  EXPECT_EQ(pools["fx"]->CountInactive(), 1);
  EXPECT_TRUE(pools.RemoveObjectPool("fx"));
  EXPECT_FALSE(pools.RemoveObjectPool("fx"));
}

TEST_F(PoolsTest, APositionOutsideTheListIsALoggedErrorAndNone) {
  DictionaryObjectPool pools;
  pools.AddObjectPool("fx", hit, &eng().world().createObject("P").transform());
  EXPECT_NE(pools[0], nullptr);
  EXPECT_EQ(pools[1], nullptr);
  EXPECT_EQ(pools[-1], nullptr);
  // One error for each bad position, 1 and -1. The removals below come after this count, so it
  // says nothing about whether they log.
  EXPECT_EQ(log_.count(LogLevel::Error), 2);
  EXPECT_FALSE(pools.RemoveObjectPool(1));
  EXPECT_FALSE(pools.RemoveObjectPool(-1, true));
}

TEST_F(PoolsTest, RemovingWithDestroyDestroysTheActiveCopiesButNotTheQueue) {
  DictionaryObjectPool pools;
  pools.AddObjectPool("fx", hit, 1);
  auto pool = std::make_unique<ObjectPool>(hit);
  // Taken before the move, which hands ownership to the dictionary and leaves the unique_ptr null.
  ObjectPool* added = pool.get();
  pools.AddObjectPool("own", std::move(pool));
  EXPECT_EQ(pools["own"], added);
  Ref<GameObject> active = pools["fx"]->Spawn();
  // The first Spawn used the preallocated copy, so this one is new. Returning it leaves one active
  // and one queued copy to tell apart after removal.
  Ref<GameObject> queued = pools["fx"]->Spawn();
  pools["fx"]->Despawn(queued);
  EXPECT_TRUE(pools.RemoveObjectPool(0, true));
  frames(1);
  EXPECT_FALSE(active);
  EXPECT_TRUE(queued) << "queued copies stay in the scene";
  EXPECT_EQ(pools.Count(), 1);
}

// --- PoolManager -------------------------------------------------------------

TEST_F(PoolsTest, PoolManagerRegistersItselfWhenCreated) {
  auto& mgr = eng().world().createObject("Cache").addComponent<PoolManager>();
  EXPECT_EQ(PoolManager::Ins(), &mgr);
  EXPECT_EQ(mgr.maxSize, 50);
  EXPECT_TRUE(mgr.objectPool.empty());
  // Called directly, so only the unregistering is tested; the object itself is still there.
  mgr.OnDestory();
  EXPECT_EQ(PoolManager::Ins(), nullptr);
}

TEST_F(PoolsTest, DisposingSixtyChildrenKeepsTheFiftyNewest) {
  auto& mgr = eng().world().createObject("Cache").addComponent<PoolManager>();
  GameObject& holder = eng().world().createObject("Holder");
  holder.transform().setPosition({0, 5, 0});
  std::vector<Ref<GameObject>> children;
  for (int i = 0; i < 60; ++i) {
    GameObject& child = eng().world().createObject("C" + std::to_string(i), &holder.transform());
    child.transform().setLocalPosition({float(i), 0, 0});
    children.emplace_back(child);
  }
  // Takes the children, not the holder. The queue runs from oldest to newest and is trimmed at the
  // front: 60 - 50 = 10, so C0 to C9 are dropped and C10 becomes the front.
  mgr.Dispose(holder.transform());
  ASSERT_EQ(mgr.objectPool.size(), 50u);
  EXPECT_EQ(mgr.objectPool.front(), children[10]);
  EXPECT_EQ(mgr.objectPool.back(), children[59]);
  EXPECT_EQ(holder.transform().childCount(), 0);
  EXPECT_EQ(children[20]->transform().parent(), &mgr.transform());
  EXPECT_FALSE(children[20]->activeSelf());
  // The holder is at height 5, so local (20, 0, 0) is world (20, 5, 0), and it must stay so under
  // the manager.
  EXPECT_EQ(children[20]->transform().position(), glm::vec3(20, 5, 0)) << "world position kept";
  frames(1);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(children[static_cast<std::size_t>(i)]) << i;
  EXPECT_TRUE(children[10]);
}

TEST_F(PoolsTest, DisposingOneObjectAppliesNoLimit) {
  auto& mgr = eng().world().createObject("Cache").addComponent<PoolManager>();
  mgr.maxSize = 1;
  GameObject& a = eng().world().createObject("A");
  GameObject& b = eng().world().createObject("B");
  // maxSize is 1, yet both objects stay: this overload does not trim, unlike the one that takes a
  // holder's Transform.
  mgr.Dispose(a);
  mgr.Dispose(b);
  EXPECT_EQ(mgr.objectPool.size(), 2u);
  EXPECT_FALSE(b.activeSelf());
  EXPECT_EQ(b.transform().parent(), &mgr.transform());
  mgr.ClearPool();
  EXPECT_TRUE(mgr.objectPool.empty());
  frames(1);
  EXPECT_EQ(eng().world().findByPath("Cache/A"), nullptr);
}

TEST_F(PoolsTest, LoadPrefabNamesTheObjectAfterTheLastPieceOfThePath) {
  auto& mgr = eng().world().createObject("Cache").addComponent<PoolManager>();
  GameObject& panel = eng().world().createObject("Panel");
  GameObject& cachedHit = eng().world().createObject("Hit");
  GameObject& cachedMiss = eng().world().createObject("Miss");
  // Disposed first so that Miss, not Hit, is at the front; the lookup below must match by name
  // rather than take the first entry.
  mgr.Dispose(cachedMiss);
  mgr.Dispose(cachedHit);
  // An odd scale, so the check for 1 below proves that LoadPrefab resets it.
  cachedHit.transform().setLocalScale({3, 3, 3});

  Ref<GameObject> got = mgr.LoadPrefab(panel.transform(), "Effects/Pools/Hit");
  EXPECT_EQ(got, Ref<GameObject>(cachedHit)) << "the cached Hit, not a new copy";
  EXPECT_EQ(mgr.objectPool.size(), 1u);
  EXPECT_TRUE(got->activeSelf());
  EXPECT_EQ(got->transform().parent(), &panel.transform());
  EXPECT_EQ(got->transform().localScale(), glm::vec3(1.0f));

  // A template is registered under the same path, so getting the cached object back shows that the
  // cache is searched before the resources.
  Resources::addTemplate("Miss", eng().world().createTemplate("MissTemplate"));
  Ref<GameObject> whole = mgr.LoadPrefab(panel.transform(), "Miss");
  EXPECT_EQ(whole, Ref<GameObject>(cachedMiss)) << "a path without / is the name";

  Resources::addTemplate("Effects/Spark", eng().world().createTemplate("SparkTemplate"));
  // Nothing cached is called Spark, so the template is copied. The copy is named after the path,
  // not after SparkTemplate.
  Ref<GameObject> made = mgr.LoadPrefab(panel.transform(), "Effects/Spark");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->name(), "Spark");
  EXPECT_FALSE(made->isTemplate());
  EXPECT_TRUE(made->activeInHierarchy());

  // Neither cached nor registered: the result is an empty Ref and one logged error.
  EXPECT_FALSE(mgr.LoadPrefab(panel.transform(), "Effects/Nothing"));
  EXPECT_EQ(log_.count(LogLevel::Error), 1);
}

TEST_F(PoolsTest, LoadPrefabResetsTheLayoutOfAnInterfaceElement) {
  auto& mgr = eng().world().createObject("Cache").addComponent<PoolManager>();
  GameObject& canvas = eng().world().createUIObject("Canvas");
  GameObject& item = eng().world().createUIObject("Item");
  // The cast holds only because createUIObject gives its objects a RectTransform. The reference
  // stays good through Dispose and LoadPrefab, since the same object comes back.
  auto& rect = static_cast<RectTransform&>(item.transform());
  rect.setAnchoredPosition3D({5, 6, 7});
  rect.sizeDelta = {40, 30};
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  mgr.Dispose(item);
  Ref<GameObject> got = mgr.LoadPrefab(canvas.transform(), "UI/Item");
  ASSERT_TRUE(got);
  EXPECT_EQ(rect.anchoredPosition3D(), glm::vec3(0.0f));
  // Zero offsets at both corners put the rect exactly on its anchors, so the old 40 by 30
  // sizeDelta must not survive.
  EXPECT_EQ(rect.offsetMin(), glm::vec2(0.0f));
  EXPECT_EQ(rect.offsetMax(), glm::vec2(0.0f));
  EXPECT_EQ(rect.localScale(), glm::vec3(1.0f));
}

TEST_F(PoolsTest, SelfDestroyingDestroysItsObjectAfterTheDelay) {
  World& w = eng().world();
  w.beginBuild();
  GameObject& go = w.createObject("Temp");
  // Set before endBuild, so the delay is in place when the build ends.
  go.addComponent<SelfDestroying>().Delay = 0.5f;
  w.endBuild();
  Ref<GameObject> ref(go);
  // The two waits bracket the delay: 0.45 is short of 0.5, and 0.45 + 0.1 = 0.55 is past it. The
  // margins leave room for time advancing in whole frames.
  seconds(0.45);
  EXPECT_TRUE(ref);
  seconds(0.1);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace Ormund
