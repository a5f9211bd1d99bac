// The quality level a GPU gets by its name, what a choice resolves to, and
// where the key light's shadow map looks.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/quality.h"
#include "engine/render/shadow_view.h"

namespace {

using engine::Quality;

TEST(QualityTest, SoftwareRenderersGetLowAndEveryOtherGpuHigh) {
  struct Case {
    const char* renderer;
    Quality expected;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", Quality::Low},
      {"softpipe", Quality::Low},
      {"Google SwiftShader", Quality::Low},
      {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", Quality::Low},
      {"Microsoft Basic Render Driver", Quality::Low},
      {"Apple Software Renderer", Quality::Low},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", Quality::High},
      {"NVIDIA GeForce RTX 3060/PCIe/SSE2", Quality::High},
      {"ANGLE (Qualcomm, Adreno (TM) 640, OpenGL ES 3.2)", Quality::High},
      {"Mali-G78", Quality::High},
      {"Apple GPU", Quality::High},
      // A browser that hides the name: most players hold a real GPU.
      {"WebKit WebGL", Quality::High},
      {"", Quality::High},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::qualityForRenderer(c.renderer), c.expected) << c.renderer;
}

TEST(QualityTest, AChoiceResolvesAgainstWhatTheGpuSuitsAndReadsBackByName) {
  using engine::QualityChoice;
  EXPECT_EQ(engine::resolveQuality(QualityChoice::Auto, Quality::High), Quality::High);
  EXPECT_EQ(engine::resolveQuality(QualityChoice::Auto, Quality::Low), Quality::Low);
  EXPECT_EQ(engine::resolveQuality(QualityChoice::High, Quality::Low), Quality::High);
  EXPECT_EQ(engine::resolveQuality(QualityChoice::Low, Quality::High), Quality::Low);
  for (QualityChoice choice : {QualityChoice::Auto, QualityChoice::High, QualityChoice::Low})
    EXPECT_EQ(engine::parseQualityChoice(engine::qualityChoiceName(choice)), choice);
  EXPECT_FALSE(engine::parseQualityChoice("High"));
  EXPECT_FALSE(engine::parseQualityChoice(""));
}

engine::MeshDraw box(glm::vec3 at, glm::vec3 size) {
  engine::MeshDraw mesh;
  mesh.model = glm::scale(glm::translate(glm::mat4(1.0f), at), size);
  return mesh;
}

// A wide table seen from above, lit from the side: every point the camera
// sees of it lands in the map, and so does a post off screen that stands
// between the light and the table, whose shadow falls in view. What casts no
// shadow does not widen the map.
TEST(QualityTest, TheShadowMapCoversWhatTheCameraSeesAndWhatCastsIntoIt) {
  engine::CameraView camera;
  camera.position = {0.0f, 6.0f, 0.1f};
  camera.view = glm::lookAt(camera.position, glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
  camera.projection = glm::perspective(glm::radians(40.0f), 1.0f, 0.3f, 1000.0f);
  engine::LightDraw sun;
  sun.directional = true;
  sun.direction = glm::normalize(glm::vec3(1.0f, -1.0f, 0.0f));
  const engine::MeshDraw table = box({0.0f, -0.5f, 0.0f}, {100.0f, 1.0f, 100.0f});
  const engine::MeshDraw post = box({-5.0f, 1.5f, 0.0f}, {0.2f, 3.0f, 0.2f});
  engine::MeshDraw flame = box({400.0f, 1.0f, 0.0f}, glm::vec3(1.0f));
  flame.unlit = true;
  engine::MeshDraw stain = flame;
  stain.unlit = false;
  stain.surface = engine::Surface::Shadow;

  const auto view = engine::fitShadowView(camera, sun, {table, post, flame, stain}, 1024);
  ASSERT_TRUE(view);
  const auto inMap = [&](glm::vec3 p) {
    const glm::vec4 c = view->viewProjection * glm::vec4(p, 1.0f);
    return glm::all(glm::lessThanEqual(glm::abs(glm::vec3(c) / c.w), glm::vec3(1.0f)));
  };
  const glm::mat4 toWorld = glm::inverse(camera.projection * camera.view);
  for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1), glm::vec2(0, 0)}) {
    // Where the ray through this corner of the screen meets the table's top.
    const glm::vec4 far = toWorld * glm::vec4(corner, 1.0f, 1.0f);
    const glm::vec3 direction = glm::normalize(glm::vec3(far) / far.w - camera.position);
    const glm::vec3 seen = camera.position + direction * (-camera.position.y / direction.y);
    EXPECT_TRUE(inMap(seen)) << seen.x << ", " << seen.z;
  }
  EXPECT_TRUE(inMap({-5.0f, 2.9f, 0.0f})) << "the post's top";
  // Sized to the view, not to the hundred-unit table or the far flame.
  EXPECT_LT(view->worldPerTexel * 1024.0f, 12.0f);

  engine::CameraView away = camera;
  away.view = glm::lookAt(camera.position, camera.position + glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
  EXPECT_FALSE(engine::fitShadowView(away, sun, {table, post}, 1024)) << "the camera sees none of it";
}

}  // namespace
