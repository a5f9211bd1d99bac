#pragma once
#include <glm/glm.hpp>

namespace engine {

// The size of the window (or of the headless screen) in pixels.
class Screen {
 public:
  static glm::vec2 size();
  static void set(glm::vec2 size);
};

}  // namespace engine
