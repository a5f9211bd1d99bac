/*
 * Chooses the point lights whose range meets a mesh's bounding sphere and keeps the strongest in
 * falling order. Each candidate is inserted into a short fixed array of indices, with its strength
 * held at the same place in a second array.
 */
#include "engine/render/light_reach.h"

#include <algorithm>

#include "engine/render/primitive_meshes.h"

namespace engine {

LightsReaching lightsReaching(const MeshDraw& mesh, const std::vector<LightDraw>& lights, int cap) {
  cap = std::clamp(cap, 0, kMostLightsPerMesh);
  const glm::mat3 linear(mesh.model);
  const float radius =
      boundingRadius(mesh.mesh) * std::max({glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])});
  const glm::vec3 centre(mesh.model[3]);
  LightsReaching reach;
  std::array<float, kMostLightsPerMesh> strength{};
  // An index is stored in one byte, so lights past the first 256 are not considered.
  const std::size_t count = std::min<std::size_t>(lights.size(), 256);
  for (std::size_t i = 0; i < count; ++i) {
    const LightDraw& light = lights[i];
    if (light.directional || light.range <= 0.0f) continue;
    const float gap = glm::distance(light.position, centre) - radius;
    if (gap >= light.range) continue;
    // What the light gives the mesh's nearest point.
    const float left = 1.0f - std::max(gap, 0.0f) / light.range;
    // Strength falls with the square of the range left: at range 10 and gap 5, a quarter remains.
    const float s = light.intensity * std::max({light.color.r, light.color.g, light.color.b}) * left * left;
    // The strict comparison keeps the earlier light ahead on a tie.
    int at = reach.count;
    while (at > 0 && strength[std::size_t(at - 1)] < s) --at;
    if (at >= cap) continue;
    // In a full list this is the weakest light's slot, which the shift or the new entry
    // overwrites.
    const int last = std::min(reach.count, cap - 1);
    for (int k = last; k > at; --k) {
      reach.index[std::size_t(k)] = reach.index[std::size_t(k - 1)];
      strength[std::size_t(k)] = strength[std::size_t(k - 1)];
    }
    reach.index[std::size_t(at)] = std::uint8_t(i);
    strength[std::size_t(at)] = s;
    reach.count = std::min(reach.count + 1, cap);
  }
  return reach;
}

}  // namespace engine
