#pragma once
#include <glm/glm.hpp>

namespace Ormund {

// A colour written as 0xRRGGBB, the way the palettes are authored.
inline glm::vec4 Rgb(int hex, float alpha = 1.0f) {
  return {float((hex >> 16) & 0xff) / 255.0f, float((hex >> 8) & 0xff) / 255.0f, float(hex & 0xff) / 255.0f, alpha};
}

}  // namespace Ormund
