#pragma once
// Shader bodies shared by desktop GL 3.3 core and GL ES 3.0 (see GlProgram::prefix).
namespace engine::shaders {

constexpr int kMaxLights = 8;

// Lit meshes: ambient plus up to kMaxLights directional or point lights.
// Drawn instanced: a_model onwards are per copy (see mesh_attributes).
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in mat4 a_model;
layout(location = 6) in mat3 a_normalMatrix;
layout(location = 9) in vec4 a_color;
layout(location = 10) in float a_unlit;
uniform mat4 u_viewProjection;
out vec3 v_world;
out vec3 v_normal;
flat out vec4 v_color;
flat out float v_unlit;
void main() {
  vec4 world = a_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = a_normalMatrix * a_normal;
  v_color = a_color;
  v_unlit = a_unlit;
  gl_Position = u_viewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec3 v_world;
in vec3 v_normal;
flat in vec4 v_color;
flat in float v_unlit;
uniform vec3 u_ambient;
uniform vec3 u_cameraPosition;
// Directional lights come first: software GL runs both sides of a branch, so
// the two kinds get a loop each instead of a test per light.
uniform int u_directionalCount;
uniform int u_lightCount;
uniform vec4 u_lightPosition[8];  // xyz: towards a directional light (unit), or a point light's position
uniform vec4 u_lightColor[8];  // rgb: colour times intensity, a: range
out vec4 o_color;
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
  float specular = diffuse > 0.0 ? pow32(max(dot(n, normalize(toLight + toEye)), 0.0)) * 0.3 : 0.0;
  return color * (diffuse + specular);
}
void main() {
  if (v_unlit > 0.5) {
    o_color = v_color;
    return;
  }
  vec3 toEye = normalize(u_cameraPosition - v_world);
  vec3 n = normalize(v_normal);
  if (dot(n, toEye) < 0.0) n = -n;  // thin quads and planes light on both sides
  vec3 light = u_ambient;
  for (int i = 0; i < u_directionalCount; ++i) {
    light += shade(n, toEye, u_lightPosition[i].xyz, u_lightColor[i].rgb);
  }
  for (int i = u_directionalCount; i < u_lightCount; ++i) {
    vec3 offset = u_lightPosition[i].xyz - v_world;
    float dist = length(offset);
    float left = clamp(1.0 - dist / max(u_lightColor[i].a, 0.0001), 0.0, 1.0);
    light += shade(n, toEye, offset / max(dist, 0.0001), u_lightColor[i].rgb) * (left * left);
  }
  o_color = vec4(v_color.rgb * light, v_color.a);
}
)";

// Coloured, optionally textured triangles: particles, trails, texts, interface.
// u_mode 0: flat colour, 1: soft round particle, 2: colour times texture,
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
uniform int u_mode;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
  vec4 color = v_color;
  if (u_mode == 1) {
    float d = length(v_uv * 2.0 - 1.0);
    color.a *= clamp((1.0 - d) * 2.5, 0.0, 1.0);
  } else if (u_mode == 2) {
    color *= texture(u_texture, v_uv);
  } else if (u_mode == 3) {
    color.a *= texture(u_texture, v_uv).r;
  }
  if (color.a <= 0.002) discard;
  o_color = color;
}
)";

}  // namespace engine::shaders
