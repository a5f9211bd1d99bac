// The automation command parser on a small live scene: a button, a text and
// a collider to aim at. Each input is up to 16 command lines.
#include <memory>
#include <sstream>
#include <string>

#include "engine/automation/script_runner.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/core/rect_transform.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace {

struct Stage {
  engine::RecordingAudio audio;
  std::unique_ptr<engine::Engine> eng;
  std::ostringstream out;
  std::unique_ptr<engine::ScriptRunner> runner;

  Stage() {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    engine::EngineConfig config;
    config.frameTime = 1.0f;  // "wait S" costs S frames
    eng = std::make_unique<engine::Engine>(config, nullptr, nullptr, &audio);
    engine::World& w = eng->world();
    auto& cam = w.createObject("Camera");
    cam.addComponent<engine::Camera>();
    cam.transform().setPosition({0, 0, -10});
    w.createObject("Board Tile 1").addComponent<engine::BoxCollider>();
    auto& canvas = w.createUIObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    auto& button = w.createUIObject("Go", &canvas.transform());
    dynamic_cast<engine::RectTransform&>(button.transform()).sizeDelta = {120, 40};
    button.addComponent<engine::Image>();
    button.addComponent<engine::Button>();
    w.createUIObject("Label", &button.transform()).addComponent<engine::Text>().text = "Go";
    runner = std::make_unique<engine::ScriptRunner>(*eng, out);
  }
};

// The harness bounds the work of one input: no quitting the shared engine, no long waits.
bool affordable(const std::string& line) {
  std::string error;
  auto words = engine::ScriptRunner::split(line, error);
  if (words.empty()) return true;
  if (words[0] == "quit" || words[0] == "screenshot") return false;
  if (words[0] == "frames" || words[0] == "wait")
    for (std::size_t i = 1; i < words.size(); ++i)
      if (words[i].size() > 3) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Stage stage;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  for (int n = 0; n < 16 && std::getline(in, line); ++n)
    if (affordable(line)) stage.runner->run(line);
  stage.out.str("");
  return 0;
}
