#pragma once
// Where a shadow map looks from the key light: over the part of the scene the
// camera sees, deep enough to hold every caster between the light and it.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/platform/render_list.h"

namespace engine {

struct ShadowView {
  glm::mat4 viewProjection{1.0f};  // world to the map's clip space
  float worldPerTexel = 0.0f;      // the width one texel of the map covers
};

// The index of the frame's key light: the first directional light that
// casts shadows, or none.
std::optional<std::size_t> keyLight(const RenderList& list);

// Whether a mesh casts and takes a cast shadow: lit, opaque meshes, but not
// the patches that stand in for shadows.
bool castsShadow(const MeshDraw& mesh);

// Fits the view of a square map of `mapTexels` a side to the meshes of
// `meshes` that cast (see castsShadow), seen by `camera`, lit by `light`.
// None when the camera sees none of them. Whole texels of the map stay on the
// same world points as the camera moves, so its edges do not crawl.
std::optional<ShadowView> fitShadowView(const CameraView& camera, const LightDraw& light,
                                        const std::vector<MeshDraw>& meshes, int mapTexels);

}  // namespace engine
