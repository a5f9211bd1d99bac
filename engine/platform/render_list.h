#pragma once
// What one frame shows, collected from the scene by the engine and handed to a
// renderer. A backend never walks the scene itself; it only draws this list.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class MeshKind : std::uint8_t { Box, Cylinder, Sphere, Cone, Plane, Capsule, Quad };

// What a mesh is made of. A renderer that can paints its detail from it (grain,
// weave, brushing, veins, a painter's wash); one that cannot draws the colour.
enum class Surface : std::uint8_t {
  Plain,    // only a faint unevenness
  Wood,     // rings and grain along the mesh's longest side, varnished
  Cloth,    // a fine weave with a soft sheen (felt, silk, paper)
  Brass,    // brushed warm metal: brass, bronze, gilt
  Steel,    // brushed cool metal: blades, armour
  Jade,     // veins and a little light through it
  Stone,    // mottled and matt (tiles, clay)
  Lacquer,  // deep colour under a sharp highlight (glazes too)
  Paint,    // a painted miniature: a darker wash in the edges, a lighter top
  Wax,      // soft, with light through it
  // A dark patch painted where a cast shadow would fall: a renderer that
  // casts shadows leaves it out.
  Shadow,
};

enum class TextAlign : std::uint8_t {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Pixels are RGBA8, rows from the top. `id` changes whenever the pixels do, so a
// backend can cache the uploaded texture by it.
struct Sprite {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::uint64_t id = 0;
};

struct CameraView {
  glm::mat4 view{1.0f};
  glm::mat4 projection{1.0f};
  glm::vec3 position{0.0f};
  glm::vec4 clearColor{0.05f, 0.05f, 0.08f, 1.0f};
  glm::vec3 ambient{0.25f};
  glm::vec3 rimLight{0.0f};  // colour on the edges that face away, for meshes that take it
};

struct MeshDraw {
  MeshKind mesh = MeshKind::Box;
  glm::mat4 model{1.0f};
  glm::vec4 color{1.0f};
  bool unlit = false;   // emissive look: flames, glows
  float rim = 0.0f;     // how much of the camera's rim light it takes
  Surface surface = Surface::Plain;
  float seed = 0.0f;    // 0 to 1: sets this mesh's detail apart from its neighbours'
};

struct LightDraw {
  bool directional = false;
  glm::vec3 position{0.0f};
  glm::vec3 direction{0.0f, -1.0f, 0.0f};
  glm::vec3 color{1.0f};
  float intensity = 1.0f;
  float range = 10.0f;
  bool castsShadows = false;
};

struct ParticleDraw {
  glm::vec3 position{0.0f};
  float size = 0.1f;
  glm::vec4 color{1.0f};
};

// A ribbon through `points` (oldest first); width fades to zero at the oldest end.
struct TrailDraw {
  std::uint32_t firstPoint = 0;
  std::uint32_t pointCount = 0;
  float width = 0.1f;
  glm::vec4 color{1.0f};
};

struct Text3DDraw {
  std::string text;
  glm::mat4 model{1.0f};   // text plane is local XY, facing -Z; one unit = one line height
  float size = 1.0f;
  glm::vec4 color{1.0f};
  TextAlign align = TextAlign::MiddleCenter;
};

// Screen-space interface, drawn in list order (later on top). Coordinates are
// window pixels with the origin at the bottom left.
struct UIDraw {
  enum class Kind : std::uint8_t { Rect, Text } kind = Kind::Rect;
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  glm::vec4 color{1.0f};
  const Sprite* sprite = nullptr;  // Rect: textured when set, flat colour otherwise
  std::string text;                // Text: may hold <color=#rrggbb> tags
  float fontSize = 16.0f;          // Text: pixels
  TextAlign align = TextAlign::MiddleCenter;
  // Rect clipped to this box (pixels); max < min means no clipping.
  glm::vec2 clipMin{0.0f};
  glm::vec2 clipMax{-1.0f};
};

struct RenderList {
  int screenWidth = 1280;
  int screenHeight = 720;
  CameraView camera;
  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> transparent;  // sorted back to front by the engine
  std::vector<LightDraw> lights;
  std::vector<ParticleDraw> particles;
  // The system each run of particles comes from, one entry per system with
  // live particles, in list order: tells a stream that flows on from a burst.
  std::vector<std::uint64_t> particleSources;
  std::vector<glm::vec3> trailPoints;
  std::vector<TrailDraw> trails;
  std::vector<Text3DDraw> texts3d;
  std::vector<UIDraw> ui;

  // Empties everything but the lists with texts, whose entries the collector
  // refills in place so that their strings keep their buffers.
  void clearAllButTexts() {
    opaque.clear();
    transparent.clear();
    lights.clear();
    particles.clear();
    particleSources.clear();
    trailPoints.clear();
    trails.clear();
  }
};

}  // namespace engine
