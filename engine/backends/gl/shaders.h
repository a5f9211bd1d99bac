#pragma once
// Shader bodies shared by desktop GL 3.3 core and GL ES 3.0 (see GlProgram::prefix).
namespace engine::shaders {

constexpr int kMaxLights = 8;

// Lit meshes: ambient, the directional lights and the point lights that reach
// the meshes of one draw, and a rim light. Drawn
// instanced: a_modelRow0 onwards are per copy (see mesh_attributes). Light is
// worked out at the corners of the triangles and blended (kMeshVertexLit),
// or for every pixel where it changes too fast for that (kMeshPixelLit).
//
// Software GL runs both sides of a branch that differs between pixels, so the
// shading has none: selects, and loops over counts that hold for a whole draw.
inline constexpr const char* kLighting = R"(
uniform vec3 u_ambient;
uniform vec3 u_rimLight;
uniform vec3 u_cameraPosition;
uniform int u_directionalCount;  // they take the first slots
uniform int u_lightCount;
uniform vec4 u_lightPosition[8];  // xyz: towards a directional light (unit), or a point light's position
uniform vec4 u_lightColor[8];  // rgb: colour times intensity, a: 1 / range
// x to the 32nd by squaring: pow() is slow in software GL.
float pow32(float x) {
  x *= x;
  x *= x;
  x *= x;
  x *= x;
  return x * x;
}
vec3 shade(vec3 n, vec3 toEye, vec3 toLight, vec3 color) {
  float diffuse = max(dot(n, toLight), 0.0);
  float specular = pow32(max(dot(n, normalize(toLight + toEye)), 0.0)) * 0.3 * sign(diffuse);
  return color * (diffuse + specular);
}
// The colour a surface of `albedo` at `world` facing `normal` shows. `material`
// x: 1 for the emissive look; y: how much of the rim light it takes, added on
// the edges that turn away from the eye so that a figure stands out from what
// is behind it.
vec3 surfaceColor(vec3 albedo, vec3 world, vec3 normal, vec2 material) {
  vec3 toEye = normalize(u_cameraPosition - world);
  vec3 n = normalize(normal);
  n = dot(n, toEye) < 0.0 ? -n : n;  // thin quads and planes light on both sides
  vec3 light = u_ambient;
  for (int i = 0; i < u_directionalCount; ++i) {
    light += shade(n, toEye, u_lightPosition[i].xyz, u_lightColor[i].rgb);
  }
  for (int i = u_directionalCount; i < u_lightCount; ++i) {
    vec3 offset = u_lightPosition[i].xyz - world;
    float inverseDistance = inversesqrt(max(dot(offset, offset), 1e-8));
    float left = clamp(1.0 - u_lightColor[i].a / inverseDistance, 0.0, 1.0);
    light += shade(n, toEye, offset * inverseDistance, u_lightColor[i].rgb) * (left * left);
  }
  float edge = 1.0 - dot(n, toEye);
  vec3 lit = albedo * light + u_rimLight * (material.y * edge * edge * edge);
  return mix(lit, albedo, material.x);
})";

inline constexpr const char* kMeshAttributes = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
// An affine model's first three rows (ES 3.0 takes no arrays as inputs).
layout(location = 2) in vec4 a_modelRow0;
layout(location = 3) in vec4 a_modelRow1;
layout(location = 4) in vec4 a_modelRow2;
layout(location = 5) in vec4 a_color;
layout(location = 6) in vec4 a_material;  // x: 1 for the emissive look, y: rim, z: surface, w: seed
uniform mat4 u_viewProjection;
flat out vec4 v_color;
vec4 worldPosition() {
  vec4 p = vec4(a_position, 1.0);
  return vec4(dot(a_modelRow0, p), dot(a_modelRow1, p), dot(a_modelRow2, p), 1.0);
}
// The normal turned as the model turns it: the inverse transpose of the
// model's linear part, up to a scale (its cofactors). Its sign does not
// matter, as the lighting turns every normal towards the eye.
vec3 worldNormal() {
  vec3 x = vec3(a_modelRow0.x, a_modelRow1.x, a_modelRow2.x);
  vec3 y = vec3(a_modelRow0.y, a_modelRow1.y, a_modelRow2.y);
  vec3 z = vec3(a_modelRow0.z, a_modelRow1.z, a_modelRow2.z);
  return a_normal.x * cross(y, z) + a_normal.y * cross(z, x) + a_normal.z * cross(x, y);
}
)";

inline constexpr const char* kMeshVertexLit = R"(
out vec3 v_shaded;
void main() {
  vec4 world = worldPosition();
  v_color = a_color;
  v_shaded = surfaceColor(a_color.rgb, world.xyz, worldNormal(), a_material.xy);
  gl_Position = u_viewProjection * world;
}
)";

inline constexpr const char* kMeshFragmentVertexLit = R"(
flat in vec4 v_color;
in vec3 v_shaded;
out vec4 o_color;
void main() { o_color = vec4(v_shaded, v_color.a); }
)";

inline constexpr const char* kMeshPixelLit = R"(
out vec3 v_world;
out vec3 v_normal;
flat out vec2 v_material;
void main() {
  vec4 world = worldPosition();
  v_world = world.xyz;
  v_normal = worldNormal();
  v_color = a_color;
  v_material = a_material.xy;
  gl_Position = u_viewProjection * world;
}
)";

inline constexpr const char* kMeshFragmentPixelLit = R"(
in vec3 v_world;
in vec3 v_normal;
flat in vec4 v_color;
flat in vec2 v_material;
out vec4 o_color;
void main() { o_color = vec4(surfaceColor(v_color.rgb, v_world, v_normal, v_material), v_color.a); }
)";

// Coloured, optionally textured triangles: particles, trails, texts, interface.
// One program per MODE, so no pixel pays for another mode's branch:
// 0: flat colour, 1: soft round particle, 2: colour times texture,
// 3: colour with the texture's red as coverage (atlas glyphs).
inline constexpr const char* kSpriteVertex = R"(
in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
uniform mat4 u_transform;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_transform * vec4(a_position, 1.0);
}
)";

inline constexpr const char* kSpriteFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
  vec4 color = v_color;
#if MODE == 1
  float d = length(v_uv * 2.0 - 1.0);
  color.a *= clamp((1.0 - d) * 2.5, 0.0, 1.0);
#elif MODE == 2
  color *= texture(u_texture, v_uv);
#elif MODE == 3
  color.a *= texture(u_texture, v_uv).r;
#endif
  if (color.a <= 0.002) discard;
  o_color = color;
}
)";

}  // namespace engine::shaders
