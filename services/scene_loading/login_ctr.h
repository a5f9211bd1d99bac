#pragma once
// The start screen's start control: hands over to the next scene of the build list.
#include "engine/core/component.h"

namespace Ormund {

class LoginCtr : public engine::Component {
  ENGINE_COMPONENT(LoginCtr)
 public:
  // Loads build index 1 in the background; the engine shows it once loaded.
  void StartGane();
};

}  // namespace Ormund
