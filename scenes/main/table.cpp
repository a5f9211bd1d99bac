#include "board_game/enemy.h"
#include "services/audio_camera/camera_ctr.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "scenes/main/candle_flame.h"
#include "scenes/main/main_parts.h"

namespace Ormund::main_scene {

engine::Camera& BuildCameraRig() {
  engine::World& world = engine::World::current();
  engine::GameObject& rig = world.createObject("CameraRig");
  auto& rigCtr = rig.addComponent<CameraCtr>();
  engine::GameObject& eye = world.createObject("Main Camera", &rig.transform());
  eye.transform().setPosition(Layout::kCameraPosition);
  eye.transform().lookAt(Layout::kCameraTarget);
  auto& camera = eye.addComponent<engine::Camera>();
  camera.fieldOfView = 50.0f;
  camera.clearColor = {0.03f, 0.02f, 0.03f, 1.0f};
  camera.ambient = glm::vec3(0.22f, 0.18f, 0.16f);
  camera.rimLight = glm::vec3(0.5f, 0.54f, 0.75f);  // the moonlight's colour
  rigCtr.Camera = eye.transform();
  rigCtr.CarmeraPosition = Layout::kCameraPosition;
  return camera;
}

namespace {

// Candle light does not fall on the flame itself.
engine::GameObject& glowing(engine::GameObject& shape) {
  shape.getComponent<engine::MeshRenderer>()->material().unlit = true;
  return shape;
}

void candle(engine::Transform& parent, glm::vec3 at, float phase, std::vector<engine::Ref<engine::GameObject>>& all) {
  engine::World& world = engine::World::current();
  engine::GameObject& holder = world.createObject("Candle " + std::to_string(all.size() + 1), &parent);
  holder.transform().setPosition(at);
  Shape("Wax", engine::MeshKind::Cylinder, {0.0f, 0.3f, 0.0f}, {0.22f, 0.6f, 0.22f}, {Rgb(0xefe6d0), engine::Surface::Wax},
        &holder.transform());
  const glm::vec3 tip{0.0f, 0.86f, 0.0f};
  engine::GameObject& flame =
      glowing(Shape("Flame", engine::MeshKind::Sphere, tip, {0.24f, 0.46f, 0.24f}, Rgb(0xff9a30), &holder.transform()));
  glowing(Shape("Core", engine::MeshKind::Sphere, {0.0f, -0.08f, 0.0f}, {0.5f, 0.55f, 0.5f}, Rgb(0xfff2c0),
                &flame.transform()));
  // A soft glow round the flame, so a candle reads as lit even when it is small on screen.
  engine::GameObject& glow = glowing(
      Shape("Glow", engine::MeshKind::Sphere, tip, glm::vec3(0.5f), {1.0f, 0.63f, 0.25f, 0.2f}, &holder.transform()));
  glowing(Shape("Haze", engine::MeshKind::Sphere, glm::vec3(0.0f), glm::vec3(1.9f), {1.0f, 0.63f, 0.25f, 0.09f},
                &glow.transform()));
  auto& light = flame.addComponent<engine::Light>();
  light.color = {1.0f, 0.72f, 0.4f};
  light.intensity = 1.5f;
  light.range = 9.0f;
  auto& flicker = flame.addComponent<LightFlickering>();
  auto& flameCtr = flame.addComponent<CandleFlame>();
  flameCtr.light = light;
  flameCtr.flicker = flicker;
  flameCtr.flame = flame.transform();
  flameCtr.glow = glow.transform();
  flameCtr.phase = phase;
  all.emplace_back(holder);
}

}  // namespace

void BuildTable() {
  engine::World& world = engine::World::current();
  // Reaching under the camera, so a long phone sees wood below the box, not the dark.
  Shape("Table", engine::MeshKind::Box, {0.0f, -0.15f, 0.05f}, {10.5f, 0.3f, 13.0f}, {Rgb(0x5a3820), engine::Surface::Wood});
  Shape("Cloth", engine::MeshKind::Box, {-0.3f, 0.005f, 0.8f}, {3.4f, 0.01f, 6.6f}, {Rgb(0x2a1d30), engine::Surface::Cloth});

  engine::GameObject& moon = world.createObject("Moonlight");
  moon.transform().setEulerAngles({60.0f, -30.0f, 0.0f});
  auto& sky = moon.addComponent<engine::Light>();
  sky.directional = true;
  sky.color = {0.55f, 0.6f, 0.85f};
  sky.intensity = 0.35f;
  sky.castsShadows = true;

  engine::GameObject& candles = world.createObject("Candles");
  auto& candleCtr = candles.addComponent<CandleCtr>();
  const glm::vec3 spots[] = {{-4.2f, 0.0f, 4.6f}, {4.2f, 0.0f, 4.6f}, {-4.4f, 0.0f, -3.2f}, {4.4f, 0.0f, -3.0f}};
  float phase = 0.0f;
  for (glm::vec3 spot : spots) candle(candles.transform(), spot, phase += 1.7f, candleCtr.Candles);
}

}  // namespace Ormund::main_scene
