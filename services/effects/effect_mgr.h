#pragma once
// The artifact board game's two effects, the burst where a piece dies and the
// sparkle where a piece gains power. They come from pools and go back 5 s
// after each spawn, so a whole year of deaths and gains reuses a few copies.
#include <string>

#include "services/pools/own_pools.h"
#include "services/singleton/singleton.h"
#include "engine/core/routine.h"

namespace Ormund {

class EffectMgr : public Singleton<EffectMgr> {
  ENGINE_COMPONENT(EffectMgr)
 public:
  engine::Ref<engine::GameObject> DiedEffect;
  engine::Ref<engine::GameObject> HpAddEffect;
  OwnPools _objectpool;  // a copy makes its own when its scene starts
  std::string DiedEffectObjectPoolKey = "DiedEffectObjectPoolKey";
  std::string HpAddEffectObjectPoolKey = "HpAddEffectObjectPoolKey";

  // When the scene starts: the two pools, parent this transform, one copy each made in advance.
  void start() override;

  // A death effect at the world origin, returned to its pool 5 s later; the
  // caller moves it. None (with a logged error) when no such pool exists.
  engine::Ref<engine::GameObject> getDiedEffect();
  // The same for the power-gain effect.
  engine::Ref<engine::GameObject> getHpADDEffect();
  // Waits 5 s, then despawns G from the pool registered under key.
  engine::Routine DeSpawn(engine::Ref<engine::GameObject> G, std::string key);

  void visitRefs(engine::RefVisitor& v) override { v(DiedEffect)(HpAddEffect); }

 private:
  engine::Ref<engine::GameObject> SpawnAndReturnLater(const std::string& key);
};

}  // namespace Ormund
