#pragma once
// A control that goes straight to one named scene, skipping the loading screen.
#include <string>

#include "engine/core/component.h"

namespace Ormund {

class SceneOpener : public engine::Component {
  ENGINE_COMPONENT(SceneOpener)
 public:
  std::string sceneName;

  void Open();
};

}  // namespace Ormund
