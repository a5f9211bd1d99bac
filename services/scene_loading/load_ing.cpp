#include "services/scene_loading/load_ing.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/scenes.h"

namespace Ormund {

namespace {
// Shortest plain decimal that reads back as the same float: 1 -> "1", 12.5 -> "12.5".
// (Not std::to_chars: the web toolchain's library has it only for integers.)
std::string plainDecimal(float value) {
  char buffer[96];
  for (int digits = 0;; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, double(value));
    if (std::strtof(buffer, nullptr) == value || digits >= 50) return buffer;
  }
}
}  // namespace

void LoadIng::start() { startRoutine("StartLoadingSecne", StartLoadingSecne("Main")); }

void LoadIng::SetLoading(float value) {
  m_slider->setValue(value / 100.0f);
  if (m_PassageText) m_PassageText->text = "Loading..." + plainDecimal(value) + "%";
}

void LoadIng::writeState(nlohmann::json& state) const {
  if (const engine::Slider* slider = m_slider.get()) state["progress"] = static_cast<int>(std::lround(slider->value() * 100.0f));
}

engine::Routine LoadIng::StartLoadingSecne(std::string sceneName) {
  std::shared_ptr<engine::AsyncOperation> operation = engine::Scenes::current().loadAsync(sceneName);
  operation->allowSceneActivation = false;
  int curProgressValue = 0;
  // Each step lands at the end of its own frame, after the frame's work and
  // before it is drawn, so frame n shows n%.
  co_await engine::endOfFrame();
  while (curProgressValue < 100) {
    ++curProgressValue;
    SetLoading(static_cast<float>(curProgressValue));
    co_await engine::endOfFrame();
  }
  operation->allowSceneActivation = true;
  // A named awaiter: g++ 12 mishandles a temporary with a capturing lambda inside co_await.
  engine::WaitUntil loaded = engine::waitUntil([operation] { return operation->isDone(); });
  co_await loaded;
}

}  // namespace Ormund
