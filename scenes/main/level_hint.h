#pragma once
// Pointing at the level name explains the levels: the power each starts at.
#include "engine/core/component.h"

namespace Ormund {

class LevelHint : public engine::Component {
  ENGINE_COMPONENT(LevelHint)
 public:
  bool handlesPointer() const override { return true; }
  void onPointerEnter(const engine::PointerEvent&) override;
};

}  // namespace Ormund
