#pragma once
// A burst of five integral tokens flying from StartPositon to
// IntegralEffectEndPositon.
#include <string>

#include <glm/glm.hpp>

#include "services/pools/own_pools.h"
#include "services/singleton/singleton.h"
#include "engine/core/routine.h"

namespace Ormund {

class BulletMgr : public Singleton<BulletMgr> {
  ENGINE_COMPONENT(BulletMgr)
 public:
  // Set to the manager when its scene starts.
  static inline engine::Ref<BulletMgr> BM;

  OwnPools _objectpool;  // a copy makes its own when its scene starts
  engine::Ref<engine::Transform> IntegralEffectEndPositon;
  engine::Ref<engine::Transform> StartPositon;
  engine::Ref<engine::GameObject> IntegralEffectPrefab;
  std::string IntegralObjectPoolKey = "IntegralObjectPoolKey";

  void start() override;
  // Starts the burst from the current position of StartPositon.
  void GenerateIntegralEffects();
  engine::Routine StartGenerateIntegralEffects(glm::vec3 StartPoint);

  void visitRefs(engine::RefVisitor& v) override { v(IntegralEffectEndPositon)(StartPositon)(IntegralEffectPrefab); }
};

}  // namespace Ormund
