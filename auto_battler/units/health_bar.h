#pragma once
// The floating bar of a unit, living on the interface canvas.
#include "engine/core/component.h"

namespace Ormund {

class HealthBar : public engine::Component {
  ENGINE_COMPONENT(HealthBar)
 public:
  virtual void Enable();
  virtual void Disable();
};

}  // namespace Ormund
