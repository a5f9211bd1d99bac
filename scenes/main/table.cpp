/*
 * Builds the camera and the lit table in the current World. The eye hangs under a rig whose
 * CameraCtr is given the eye's transform and starting position, and the camera is returned to the
 * caller. The table gets one directional light and four candles, which CandleCtr keeps in a list.
 */
#include "board_game/enemy.h"
#include "services/audio_camera/camera_ctr.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "scenes/candle.h"
#include "scenes/main/main_parts.h"

namespace Ormund::main_scene {

engine::Camera& BuildCameraRig() {
  engine::World& world = engine::World::current();
  engine::GameObject& rig = world.createObject("CameraRig");
  auto& rigCtr = rig.addComponent<CameraCtr>();
  engine::GameObject& eye = world.createObject("Main Camera", &rig.transform());
  eye.transform().setPosition(Layout::kCameraPosition);
  eye.transform().setRotation(FacingCamera());
  auto& camera = eye.addComponent<engine::Camera>();
  camera.fieldOfView = Layout::kFov;
  camera.clearColor = {0.03f, 0.02f, 0.03f, 1.0f};
  camera.ambient = glm::vec3(0.22f, 0.18f, 0.16f);
  camera.rimLight = glm::vec3(0.5f, 0.54f, 0.75f);  // the moonlight's colour
  rigCtr.Camera = eye.transform();
  rigCtr.CarmeraPosition = Layout::kCameraPosition;
  return camera;
}

void BuildTable() {
  engine::World& world = engine::World::current();
  // Past every edge of the view, so no shape of screen sees the dark beyond it.
  Shape("Table", engine::MeshKind::Box, {0.0f, -0.15f, 0.5f}, {20.0f, 0.3f, 20.0f}, {Rgb(0x5a3820), engine::Surface::Wood});
  // The table's centre at -0.15 and height of 0.3 put its top at y = 0; the cloth, 0.01 thick and
  // centred at 0.005, lies right on it.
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
  for (glm::vec3 spot : spots) {
    // The size is read before the new candle is added, so the names run from Candle 1 to Candle 4.
    const std::string name = "Candle " + std::to_string(candleCtr.Candles.size() + 1);
    // The phase grows before it is passed on, giving 1.7, 3.4, 5.1 and 6.8, so no two candles
    // share one.
    candleCtr.Candles.emplace_back(BuildCandle(name, &candles.transform(), spot, phase += 1.7f));
  }
}

}  // namespace Ormund::main_scene
