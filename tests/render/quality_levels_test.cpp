// Small worlds drawn in a real window (the suite runs under a virtual display)
// at each quality level, checked by their pixels: at high, a figure casts its
// shadow on the board and edges are smoothed; low keeps neither.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>
#include <unistd.h>

#include "engine/backends/sdl_gl/sdl_gl_platform.h"
#include "engine/core/world.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/visuals.h"
#include "tests/smoke/png_reader.h"

namespace {

constexpr int kWidth = 160, kHeight = 120;

class QualityLevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::setMinimumLevel(engine::LogLevel::Warning);
    engine::SdlGlOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.audio = false;
    options.vsync = false;
    options.fps = 0;
    std::string error;
    platform_ = engine::createSdlGlPlatform(options, error);
    ASSERT_TRUE(platform_) << error;
    engine_ = std::make_unique<engine::Engine>(engine::EngineConfig{}, &platform_->window(), &platform_->renderer(),
                                               &platform_->audio());
  }
  void TearDown() override {
    engine_.reset();
    platform_.reset();
    std::filesystem::remove(shot_);
  }

  engine::World& world() { return engine_->world(); }
  engine::MeshRenderer& mesh(const char* name, engine::MeshKind kind, glm::vec3 at, glm::vec3 size, glm::vec4 color) {
    engine::GameObject& object = world().createObject(name);
    object.transform().setPosition(at);
    object.transform().setLocalScale(size);
    auto& renderer = object.addComponent<engine::MeshRenderer>();
    renderer.mesh = kind;
    renderer.setColor(color);
    return renderer;
  }
  engine::Camera& camera(glm::vec3 from, glm::vec3 at, glm::vec4 clear = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)) {
    engine::GameObject& eye = world().createObject("Camera");
    eye.transform().setPosition(from);
    eye.transform().lookAt(at);
    auto& lens = eye.addComponent<engine::Camera>();
    lens.clearColor = clear;
    return lens;
  }
  // The frame drawn at `quality`, as a player sees it.
  smoke::Picture draw(engine::QualityChoice quality) {
    platform_->renderer().chooseQuality(quality);
    engine_->stepFrames(2);
    std::string error;
    EXPECT_TRUE(platform_->renderer().screenshot(shot_, error)) << error;
    smoke::Picture picture;
    EXPECT_TRUE(smoke::readPng(shot_, picture, error)) << error;
    return picture;
  }
  // Brightness 0 to 255 of the pixel where `world` shows, or -1 off the picture.
  static int brightness(const smoke::Picture& picture, const engine::Camera& camera, glm::vec3 world) {
    const glm::vec3 screen = camera.worldToScreenPoint(world);
    const int x = int(screen.x), y = picture.height - 1 - int(screen.y);
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return -1;
    const std::size_t at = (std::size_t(y) * std::size_t(picture.width) + std::size_t(x)) * std::size_t(picture.channels);
    return (picture.pixels[at] + picture.pixels[at + 1] + picture.pixels[at + 2]) / 3;
  }

  std::unique_ptr<engine::SdlGlPlatform> platform_;
  std::unique_ptr<engine::Engine> engine_;
  std::string shot_ = (std::filesystem::temp_directory_path() / ("ormund-quality-" + std::to_string(::getpid()) + ".png")).string();
};

// A board seen from straight above, the key light low from one side: the
// figure's shadow falls beside it, on the board's bare top.
TEST_F(QualityLevelsTest, AtHighAFigureDarkensTheBoardWhereItsShadowFalls) {
  const engine::Camera& lens = camera({0.0f, 8.0f, 0.01f}, glm::vec3(0.0f), glm::vec4(0.1f, 0.1f, 0.1f, 1.0f));
  mesh("Board", engine::MeshKind::Box, {0.0f, -0.1f, 0.0f}, {6.0f, 0.2f, 6.0f}, glm::vec4(0.7f, 0.6f, 0.5f, 1.0f));
  engine::MeshRenderer& figure =
      mesh("Figure", engine::MeshKind::Capsule, {-1.0f, 0.6f, 0.0f}, {0.4f, 0.6f, 0.4f}, glm::vec4(0.3f, 0.4f, 0.8f, 1.0f));
  engine::GameObject& sun = world().createObject("Sun");
  sun.transform().lookAt(glm::vec3(1.0f, -1.0f, 0.0f));  // light along +x and down: the shadow falls to +x
  auto& key = sun.addComponent<engine::Light>();
  key.directional = true;
  key.castsShadows = true;
  const glm::vec3 inShadow{-0.2f, 0.0f, 0.0f};  // 0.8 from the figure's foot, under its reach of 1.2

  for (engine::QualityChoice quality : {engine::QualityChoice::High, engine::QualityChoice::Low}) {
    const int shaded = brightness(draw(quality), lens, inShadow);
    figure.gameObject().setActive(false);
    const int bare = brightness(draw(quality), lens, inShadow);
    figure.gameObject().setActive(true);
    ASSERT_GT(bare, 0);
    if (quality == engine::QualityChoice::High) {
      EXPECT_LT(shaded, bare * 3 / 4) << "the shadow darkens the board";
    } else {
      EXPECT_NEAR(shaded, bare, 2) << "low casts no shadow";
    }
  }
}

// A flat grey square turned on a black ground, too dim to glow: at high its
// edges show shades between the two; at low every pixel is one or the other.
TEST_F(QualityLevelsTest, AtHighEdgesHaveIntermediateShades) {
  camera({0.0f, 0.0f, -4.0f}, glm::vec3(0.0f));
  engine::MeshRenderer& square =
      mesh("Square", engine::MeshKind::Quad, glm::vec3(0.0f), glm::vec3(2.0f), glm::vec4(0.35f, 0.35f, 0.35f, 1.0f));
  square.material().unlit = true;
  square.transform().setLocalEulerAngles({0.0f, 0.0f, 25.0f});
  const auto between = [](const smoke::Picture& picture) {
    int count = 0, lit = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); i += std::size_t(picture.channels)) {
      const int value = picture.pixels[i];
      if (value > 8 && value < 81) ++count;
      if (value >= 81) ++lit;
    }
    return std::pair{count, lit};
  };
  const auto [high, highLit] = between(draw(engine::QualityChoice::High));
  const auto [low, lowLit] = between(draw(engine::QualityChoice::Low));
  ASSERT_GT(lowLit, 1000) << "the square is drawn";
  EXPECT_EQ(low, 0);
  // Much of the outline (four sides of the root of its area) is smoothed.
  EXPECT_GT(high, 4.0 * std::sqrt(double(lowLit)) / 3.0);
  EXPECT_NEAR(highLit, lowLit, lowLit / 20);
}

}  // namespace
