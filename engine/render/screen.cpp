/*
 * Keeps one window size shared by the whole program and raises each axis to at least 1 when it is
 * set.
 */
#include "engine/render/screen.h"

namespace engine {

namespace {
glm::vec2 screenSize{1280.0f, 720.0f};
}

glm::vec2 Screen::size() { return screenSize; }
void Screen::set(glm::vec2 size) { screenSize = glm::max(size, glm::vec2(1.0f)); }

}  // namespace engine
