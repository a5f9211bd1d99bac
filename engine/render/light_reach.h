#pragma once
// Which point lights shade a mesh: those whose range meets its bounding
// sphere, the strongest first, at most kLightsPerMesh. A pixel then pays only
// for the lights that can reach it.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/render_list.h"

namespace engine {

constexpr int kLightsPerMesh = 4;

struct LightsReaching {
  std::array<std::uint8_t, kLightsPerMesh> index{};  // into the frame's lights
  int count = 0;
};

// Directional lights reach everything and are not listed.
LightsReaching lightsReaching(const MeshDraw& mesh, const std::vector<LightDraw>& lights);

}  // namespace engine
