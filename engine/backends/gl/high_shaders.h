/*
 * Holds GLSL sources that light meshes, render shadow depth and spread glow. The mesh vertex stage
 * passes on world and local positions; surfaceLook turns the local ones into a Look, which the
 * fragment stage lights, so kSurfaces must precede kHighMeshFragment in the joined source. For
 * opaque draws alpha carries glow strength, which kGlowExtract multiplies into the colour before
 * kGlowBlur spreads it and kComposite adds it back. Fine detail fades with distance through
 * seen(): 60 threads a unit show fully at 0.004 units per pixel (0.24) and vanish at 0.01 (0.6).
 */
#pragma once
// Shaders of the high quality level: meshes lit for every pixel, with their
// surface's detail and the key light's cast shadow; the shadow map's depth;
// and the passes that spread the glow over the finished frame.
namespace engine::shaders {

// Meshes at high: after kMeshAttributes. The detail is made in the mesh's own
// frame (scaled to world units), so it stays on a mesh that moves.
inline constexpr const char* kHighMeshVertex = R"(
out vec3 v_world;
out vec3 v_normal;
out vec3 v_local;
out vec3 v_localNormal;
flat out vec4 v_material;
flat out vec3 v_grain;  // the local axis grain and brushing run along: the mesh's longest
void main() {
  vec4 world = worldPosition();
  vec3 scale = vec3(length(vec3(a_modelRow0.x, a_modelRow1.x, a_modelRow2.x)),
                    length(vec3(a_modelRow0.y, a_modelRow1.y, a_modelRow2.y)),
                    length(vec3(a_modelRow0.z, a_modelRow1.z, a_modelRow2.z)));
  v_world = world.xyz;
  v_normal = worldNormal();
  v_local = a_position * scale;
  v_localNormal = a_normal;
  v_grain = scale.x >= scale.y && scale.x >= scale.z ? vec3(1.0, 0.0, 0.0)
          : scale.y >= scale.z ? vec3(0.0, 1.0, 0.0) : vec3(0.0, 0.0, 1.0);
  v_color = a_color;
  v_material = a_material;
  gl_Position = u_viewProjection * world;
}
)";

// What a surface looks like where a pixel falls: its colour there and how it
// takes light. Values of engine::Surface.
inline constexpr const char* kSurfaces = R"(
const int kPlain = 0, kWood = 1, kCloth = 2, kBrass = 3, kSteel = 4, kJade = 5, kStone = 6, kLacquer = 7,
          kPaint = 8, kWax = 9;
struct Look {
  vec3 albedo;
  float specular;   // strength of the highlight
  float shininess;  // its tightness
  float metal;      // 1: the highlight takes the colour and the diffuse light fades
  float wrap;       // light that reaches round the turn of the surface: jade, wax
  float sheen;      // a soft brightening where the surface turns away: cloth
};

float hash(vec3 p) {
  p = fract(p * vec3(0.1371, 0.1783, 0.1049) + vec3(0.31, 0.67, 0.13));
  p += dot(p, p.zxy + 23.17);
  return fract(p.x * p.y + p.z * (p.x + p.y));
}
// Smooth value noise, 0 to 1, one feature a unit.
float noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  vec3 u = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(hash(i), hash(i + vec3(1.0, 0.0, 0.0)), u.x),
                 mix(hash(i + vec3(0.0, 1.0, 0.0)), hash(i + vec3(1.0, 1.0, 0.0)), u.x), u.y),
             mix(mix(hash(i + vec3(0.0, 0.0, 1.0)), hash(i + vec3(1.0, 0.0, 1.0)), u.x),
                 mix(hash(i + vec3(0.0, 1.0, 1.0)), hash(i + vec3(1.0, 1.0, 1.0)), u.x), u.y), u.z);
}
float fbm(vec3 x) { return 0.5 * noise(x) + 0.3 * noise(x * 2.03 + 1.7) + 0.2 * noise(x * 4.07 + 3.1); }

// 1 for detail of `frequency` features a unit, fading to 0 as they shrink to
// a pixel or two, where they would only shimmer.
float seen(float frequency, float worldPerPixel) { return 1.0 - smoothstep(0.25, 0.6, frequency * worldPerPixel); }

// A plain weave of `threads` a unit in the plane across `axis`.
float weave(vec2 q) {
  vec2 s = sin(q * 6.2832);
  float over = step(0.5, fract(floor(q.x) * 0.5 + floor(q.y) * 0.5));
  return mix(0.5 + 0.5 * s.x, 0.5 + 0.5 * s.y, over);
}

Look surfaceLook(int kind, vec3 albedo, vec3 p, vec3 localNormal, vec3 grain, float seed, vec3 n, vec3 toEye) {
  Look look = Look(albedo, 0.3, 32.0, 0.0, 0.0, 0.0);
  float pixel = max(length(dFdx(p)), length(dFdy(p)));
  vec3 q = p + vec3(seed * 37.0, seed * 11.0, seed * 23.0);
  float along = dot(p, grain);
  vec3 across = p - along * grain;
  if (kind == kWood) {
    // Rings round a line beside the piece, wobbling; streaks and pores along the grain.
    vec3 core = (vec3(fract(seed * 7.1), fract(seed * 3.7), fract(seed * 5.3)) - 0.5) * 1.6;
    core -= dot(core, grain) * grain;
    float r = length(across - core) + 0.06 * noise(q * 1.3) + 0.015 * sin(along * 2.1 + seed * 6.28);
    float ring = fract(r * 4.5);
    float late = smoothstep(0.55, 0.85, ring) * (1.0 - smoothstep(0.9, 1.0, ring)) * seen(4.5, pixel);
    float streak = noise(across * 28.0 + grain * along * 0.8 + q.yzx);
    float pore = smoothstep(0.74, 0.86, noise(across * 150.0 + grain * along * 5.0 + q)) * seen(150.0, pixel);
    look.albedo *= (0.94 + 0.12 * streak * seen(28.0, pixel)) * (1.0 - 0.18 * late) * (1.0 - 0.14 * pore);
    look.specular = 0.28;
    look.shininess = 48.0;
  } else if (kind == kCloth) {
    vec3 w = pow(abs(localNormal), vec3(4.0));
    w /= w.x + w.y + w.z;
    float threads = 60.0;
    float cloth = w.x * weave(p.yz * threads) + w.y * weave(p.xz * threads) + w.z * weave(p.xy * threads);
    float fibre = fbm(q * 9.0);
    look.albedo *= (0.93 + 0.14 * fibre) * (1.0 - 0.16 * (1.0 - cloth) * seen(threads, pixel));
    look.specular = 0.04;
    look.shininess = 8.0;
    look.sheen = 0.35;
  } else if (kind == kBrass || kind == kSteel) {
    float lines = noise(across * 260.0 + grain * along * 2.0 + q) * seen(260.0, pixel);
    look.albedo *= 0.9 + 0.12 * fbm(q * 3.0);
    look.metal = 1.0;
    look.specular = (kind == kSteel ? 0.9 : 0.75) * (0.75 + 0.5 * lines);
    look.shininess = kind == kSteel ? 70.0 : 44.0;
  } else if (kind == kJade) {
    float cloud = fbm(q * 3.5);
    float vein = 1.0 - abs(2.0 * noise(q * 2.4 + cloud * 2.5) - 1.0);
    vein = smoothstep(0.86, 0.98, vein);
    look.albedo *= 0.86 + 0.28 * cloud;
    look.albedo = mix(look.albedo, look.albedo * 1.4 + 0.05, vein * 0.6);
    look.wrap = 0.45;
    look.specular = 0.55;
    look.shininess = 72.0;
  } else if (kind == kStone) {
    float mottle = fbm(q * 5.0);
    float speck = noise(q * 55.0);
    float grit = (smoothstep(0.78, 0.9, speck) - smoothstep(0.22, 0.1, speck)) * seen(55.0, pixel);
    look.albedo *= (0.86 + 0.28 * mottle) * (1.0 + 0.08 * grit);
    look.specular = 0.06;
    look.shininess = 10.0;
  } else if (kind == kLacquer) {
    look.albedo *= 0.95 + 0.1 * fbm(q * 1.6);
    look.specular = 0.8;
    look.shininess = 110.0;
  } else if (kind == kPaint) {
    // A painter's wash gathers in the edges; a dry brush catches the tops.
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    look.albedo *= 1.0 - 0.3 * smoothstep(0.45, 0.95, edge);
    look.albedo *= 1.0 + 0.22 * smoothstep(0.5, 0.95, n.y);
    look.albedo *= 0.97 + 0.06 * noise(q * 24.0) * seen(24.0, pixel);
    look.specular = 0.12;
    look.shininess = 14.0;
  } else if (kind == kWax) {
    look.albedo *= 0.95 + 0.08 * fbm(q * 4.0);
    look.wrap = 0.6;
    look.specular = 0.16;
    look.shininess = 20.0;
  } else {
    look.albedo *= 0.97 + 0.06 * fbm(q * 4.0);
  }
  return look;
}
)";

inline constexpr const char* kHighMeshFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec3 v_local;
in vec3 v_localNormal;
flat in vec4 v_color;
flat in vec4 v_material;
flat in vec3 v_grain;
uniform vec3 u_ambient;
uniform vec3 u_rimLight;
uniform vec3 u_cameraPosition;
uniform int u_directionalCount;
uniform int u_lightCount;
uniform vec4 u_lightPosition[8];
uniform vec4 u_lightColor[8];
uniform highp sampler2DShadow u_shadowMap;
uniform mat4 u_shadowMatrix;  // world to the map's texture coordinates and depth
uniform int u_shadowSlot;     // the light that casts, among those loaded; -1: none
uniform vec2 u_shadowTexel;   // x: a texel in map coordinates, y: in world units
uniform int u_opaque;         // 1: alpha carries the glow; 0: coverage, blended
out vec4 o_color;

const vec2 kTaps[12] = vec2[12](vec2(-0.33, 0.95), vec2(0.56, 0.78), vec2(0.98, 0.09), vec2(0.62, -0.71),
                                vec2(-0.1, -0.99), vec2(-0.8, -0.55), vec2(-0.97, 0.2), vec2(-0.22, 0.37),
                                vec2(0.35, 0.15), vec2(0.14, -0.42), vec2(-0.45, -0.12), vec2(0.0, 0.0));
// How much of the key light reaches `world`: 0 in full shadow; soft at the edges.
float keyLightReaching(vec3 world) {
  vec4 at = u_shadowMatrix * vec4(world, 1.0);
  vec3 c = at.xyz / at.w;
  if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  float sum = 0.0;
  for (int k = 0; k < 12; ++k) sum += texture(u_shadowMap, vec3(c.xy + kTaps[k] * (2.5 * u_shadowTexel.x), c.z));
  return sum / 12.0;
}

// Highlights roll off instead of clipping; everything below the knee is untouched.
vec3 toneMap(vec3 c) {
  float peak = max(max(c.r, c.g), c.b);
  const float knee = 0.72;
  float mapped = knee + (1.0 - knee) * (1.0 - exp(-(peak - knee) / (1.0 - knee)));
  return peak > knee ? c * (mapped / peak) : c;
}

void main() {
  vec3 toEye = normalize(u_cameraPosition - v_world);
  vec3 n = normalize(v_normal);
  n = dot(n, toEye) < 0.0 ? -n : n;  // thin quads and planes light on both sides
  vec3 albedo = v_color.rgb;
  if (v_material.x > 0.5) {
    float peak = max(max(albedo.r, albedo.g), albedo.b);
    o_color = vec4(albedo, u_opaque == 1 ? smoothstep(0.4, 0.95, peak) : v_color.a);
    return;
  }
  Look look = surfaceLook(int(v_material.z + 0.5), albedo, v_local, normalize(v_localNormal), v_grain, v_material.w,
                          n, toEye);
  float shadow = u_shadowSlot >= 0 ? keyLightReaching(v_world + n * (2.0 * u_shadowTexel.y)) : 1.0;
  vec3 diffuse = u_ambient;
  vec3 highlight = vec3(0.0);
  for (int i = 0; i < u_lightCount; ++i) {
    vec3 toLight = u_lightPosition[i].xyz;
    float reach = 1.0;
    if (i >= u_directionalCount) {
      vec3 offset = u_lightPosition[i].xyz - v_world;
      float inverseDistance = inversesqrt(max(dot(offset, offset), 1e-8));
      float left = clamp(1.0 - u_lightColor[i].a / inverseDistance, 0.0, 1.0);
      reach = left * left;
      toLight = offset * inverseDistance;
    }
    if (i == u_shadowSlot) reach *= shadow;
    vec3 light = u_lightColor[i].rgb * reach;
    float facing = dot(n, toLight);
    diffuse += light * max((facing + look.wrap) / (1.0 + look.wrap), 0.0);
    float h = max(dot(n, normalize(toLight + toEye)), 0.0);
    highlight += light * (pow(h, look.shininess) * look.specular * step(0.0, facing));
  }
  float edge = 1.0 - max(dot(n, toEye), 0.0);
  vec3 base = look.albedo * (1.0 - 0.65 * look.metal);
  vec3 shine = mix(vec3(1.0), look.albedo * 1.25, look.metal);
  // Metals and lacquer mirror the dim room: warm above, the table's dark below.
  vec3 room = u_ambient * mix(0.4, 1.6, smoothstep(-0.3, 0.7, reflect(-toEye, n).y));
  float mirror = look.metal * 0.6 + (look.shininess > 100.0 ? 0.25 * edge * edge * edge : 0.0);
  vec3 lit = base * diffuse + highlight * shine + room * shine * mirror + look.albedo * diffuse * (look.sheen * edge * edge)
           + u_rimLight * (v_material.y * edge * edge * edge);
  // Only hot highlights glint: a surface merely lit brightly does not glow.
  vec3 glint = highlight * shine;
  float hot = max(max(glint.r, glint.g), glint.b);
  o_color = vec4(toneMap(lit), u_opaque == 1 ? 0.6 * smoothstep(0.6, 1.4, hot) : v_color.a);
}
)";

// The shadow map: depth only.
inline constexpr const char* kShadowVertex = R"(
void main() { gl_Position = u_viewProjection * worldPosition(); }
)";
// Empty because the rasteriser writes depth by itself; no colour output is declared, so the pass
// yields nothing else.
inline constexpr const char* kShadowFragment = R"(
void main() {}
)";

// A triangle over the whole target, from no attributes.
inline constexpr const char* kFullScreenVertex = R"(
out vec2 v_uv;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  v_uv = corner * 0.5;
  gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

// The glowing part of the frame (colour times the glow in alpha), averaged
// over the source texels under each target one.
inline constexpr const char* kGlowExtract = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_texel;  // of the source
uniform int u_fromFrame;  // 1: take colour times glow; 0: a glow image already
out vec4 o_color;
vec3 glowAt(vec2 uv) {
  vec4 c = texture(u_source, uv);
  return u_fromFrame == 1 ? c.rgb * c.a : c.rgb;
}
void main() {
  vec3 sum = glowAt(v_uv + u_texel * vec2(-1.0, -1.0)) + glowAt(v_uv + u_texel * vec2(1.0, -1.0)) +
             glowAt(v_uv + u_texel * vec2(-1.0, 1.0)) + glowAt(v_uv + u_texel * vec2(1.0, 1.0));
  o_color = vec4(sum * 0.25, 1.0);
}
)";

// Nine texels of a Gaussian in five bilinear samples along `u_step`.
inline constexpr const char* kGlowBlur = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_step;  // one texel along the blur
out vec4 o_color;
void main() {
  vec3 sum = texture(u_source, v_uv).rgb * 0.2270270;
  sum += (texture(u_source, v_uv + u_step * 1.3846154).rgb + texture(u_source, v_uv - u_step * 1.3846154).rgb) * 0.3162162;
  sum += (texture(u_source, v_uv + u_step * 3.2307692).rgb + texture(u_source, v_uv - u_step * 3.2307692).rgb) * 0.0702703;
  o_color = vec4(sum, 1.0);
}
)";

// The finished frame: the world as drawn and its glow spread round it.
inline constexpr const char* kComposite = R"(
in vec2 v_uv;
uniform sampler2D u_frame;
uniform sampler2D u_nearGlow;
uniform sampler2D u_wideGlow;
uniform vec2 u_strength;  // near, wide
out vec4 o_color;
void main() {
  vec3 frame = texelFetch(u_frame, ivec2(gl_FragCoord.xy), 0).rgb;
  vec3 glow = texture(u_nearGlow, v_uv).rgb * u_strength.x + texture(u_wideGlow, v_uv).rgb * u_strength.y;
  o_color = vec4(frame + glow, 1.0);
}
)";

}  // namespace engine::shaders
