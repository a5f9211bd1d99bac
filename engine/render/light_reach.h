#pragma once
// Which point lights shade a mesh: those whose range meets its bounding
// sphere, the strongest first, up to a cap. A pixel then pays only for the
// lights that can reach it.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/platform/render_list.h"

namespace engine {

// What light blended from the corners pays for; light worked out for every
// pixel takes up to the most.
constexpr int kLightsPerMesh = 4;
constexpr int kMostLightsPerMesh = 8;

struct LightsReaching {
  std::array<std::uint8_t, kMostLightsPerMesh> index{};  // into the frame's lights
  int count = 0;
};

// Directional lights reach everything and are not listed. `cap`: at most kMostLightsPerMesh.
LightsReaching lightsReaching(const MeshDraw& mesh, const std::vector<LightDraw>& lights, int cap = kLightsPerMesh);

}  // namespace engine
