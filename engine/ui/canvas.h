#pragma once
// The root of an interface. A screen canvas scales its reference resolution to
// the window so that everything inside the reference rectangle stays visible
// on a wide desktop window and on a tall phone screen alike.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Canvas : public Component {
  ENGINE_COMPONENT(Canvas)
 public:
  glm::vec2 referenceResolution{1280.0f, 720.0f};
  int sortOrder = 0;
  // A world canvas lives in the scene like any object; its units are its transform's.
  bool worldSpace = false;

  float scaleFactor() const { return scale_; }
  // Fits a screen canvas to the window; called by the engine every frame.
  void fit(glm::vec2 screen);

  void onEnable() override;
  void onDisable() override;
  // Enabled canvases, screen ones in draw order (lowest sortOrder first). The
  // list is rebuilt in place by the next call.
  static const std::vector<Canvas*>& active();

 private:
  float scale_ = 1.0f;
};

}  // namespace engine
