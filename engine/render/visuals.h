#pragma once
// What a scene object looks like: a primitive mesh with its own material
// colour, lights, 3D text and trails.
#include <deque>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/resources.h"
#include "engine/platform/render_list.h"

namespace engine {

// Sets a mesh's surface detail apart from its neighbours'. Every new one,
// and every copy, takes the next of a well spread sequence in 0 to 1.
class MeshSeed {
 public:
  MeshSeed() : value_(next()) {}
  MeshSeed(const MeshSeed&) : value_(next()) {}
  MeshSeed& operator=(const MeshSeed&) { return *this; }
  float value() const { return value_; }

 private:
  static float next();
  float value_;
};

class MeshRenderer : public Component {
  ENGINE_COMPONENT(MeshRenderer)
 public:
  DrawRole drawRole() const override { return DrawRole::Mesh; }
  MeshKind mesh = MeshKind::Box;
  // Each renderer owns its material, so changing it changes only this object.
  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void setColor(glm::vec4 color) { material_.color = color; }
  glm::vec4 color() const { return material_.color; }
  float seed() const { return seed_.value(); }

 private:
  Material material_;
  MeshSeed seed_;
};

class Light : public Component {
  ENGINE_COMPONENT(Light)
 public:
  DrawRole drawRole() const override { return DrawRole::Light; }
  bool directional = false;
  glm::vec3 color{1.0f, 0.85f, 0.6f};
  float intensity = 1.0f;
  float range = 10.0f;
  // The scene's key light: a renderer that casts shadows casts them from it
  // (from the first such light a frame holds).
  bool castsShadows = false;
};

// World-space text, "3D text": one unit of characterSize is one line height.
class TextMesh : public Component {
  ENGINE_COMPONENT(TextMesh)
 public:
  DrawRole drawRole() const override { return DrawRole::Text3D; }
  std::string text;
  glm::vec4 color{1.0f};
  float characterSize = 1.0f;
  TextAlign anchor = TextAlign::MiddleCenter;
};

// A fading ribbon behind a moving object.
class TrailRenderer : public Component {
  ENGINE_COMPONENT(TrailRenderer)
 public:
  DrawRole drawRole() const override { return DrawRole::Trail; }
  float time = 0.5f;
  float width = 0.15f;
  glm::vec4 color{1.0f, 0.9f, 0.5f, 0.8f};
  bool emitting = true;

  void onEnable() override { points_.clear(); }
  void update() override;
  bool onlyLooks() const override { return true; }
  void clear() { points_.clear(); }
  struct Point {
    glm::vec3 position;
    double time;
  };
  const std::deque<Point>& points() const { return points_; }

 private:
  std::deque<Point> points_;
};

}  // namespace engine
