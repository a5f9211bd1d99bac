#pragma once
// Flies reward tokens (diamonds and integral points) from a start
// point to a collection point: a quick random scatter, then a dash.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "services/pools/own_pools.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Ormund {

class ReceiveEffectMgr : public engine::Component {
  ENGINE_COMPONENT(ReceiveEffectMgr)
 public:
  // Set to the manager when its scene starts.
  static inline engine::Ref<ReceiveEffectMgr> RE;

  OwnPools _objectpool;  // a copy makes its own when its scene starts
  engine::Ref<engine::Transform> DiamondParent;
  engine::Ref<engine::GameObject> DiamondEffectPrefab;
  engine::Ref<engine::Transform> DiamondEffectEndPositon;
  engine::Ref<engine::Transform> IntegralEffectEndPositon;
  engine::Ref<engine::Transform> DiamondEffectStartPositon;
  engine::Ref<engine::GameObject> IntegralEffectPrefab;
  std::string DiamondObjectPoolKey = "DiamondObjectPoolKey";
  std::string IntegralObjectPoolKey = "IntegralObjectPoolKey";

  void start() override;
  // Despawns every active copy of both pools back to their queues.
  void onDisable() override;

  // Eight diamonds from DiamondEffectStartPositon; StartPoint is not used.
  void GenerateDiamondEffects(glm::vec3 StartPoint, int RewardCount);
  // One integral token from StartPoint.
  void GenerateIntegralEffects(glm::vec3 StartPoint);
  // `count` ints summing to value: count - 1 times value / count, then the
  // rest. Logs count + "数量" and each equal part. A count below 1 logs an
  // error and gives an empty array.
  static std::vector<int> SplitInt(int value, int count);

  engine::Routine StartGenerateDiamondEffects(glm::vec3 StartPoint, int RewardCount);
  engine::Routine StartGenerateIntegralEffects(glm::vec3 StartPoint);

  void visitRefs(engine::RefVisitor& v) override {
    v(DiamondParent)(DiamondEffectPrefab)(DiamondEffectEndPositon)(IntegralEffectEndPositon)(DiamondEffectStartPositon)(
        IntegralEffectPrefab);
  }
};

}  // namespace Ormund
