/*
 * Holds the templates as public references for other code to read.
 */
#pragma once
// The health bar templates, one per star rating.
#include "services/singleton/singleton.h"
#include "engine/core/game_object.h"

namespace Ormund {

class PrefabDatabase : public Singleton<PrefabDatabase> {
  ENGINE_COMPONENT(PrefabDatabase)
 public:
  // Set all three before awake runs, which only reports the empty ones and supplies no substitute.
  engine::Ref<engine::GameObject> oneStarHealthBar;
  engine::Ref<engine::GameObject> twoStarHealthBar;
  engine::Ref<engine::GameObject> threeStarHealthBar;

  void awake() override;
  void visitRefs(engine::RefVisitor& v) override { v(oneStarHealthBar)(twoStarHealthBar)(threeStarHealthBar); }
};

}  // namespace Ormund
