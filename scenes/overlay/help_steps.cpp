#include "scenes/overlay/help_steps.h"

#include <cctype>
#include <limits>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/picking.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/shown_text.h"
#include "scenes/overlay/game_overlay.h"

namespace Ormund {

namespace {

// Around what has no rectangle of its own (a number in the world), in canvas units.
constexpr float kMarkAround = 130.0f;
// Kept off what it frames, and inside the screen's edges, in pixels.
constexpr float kMargin = 6.0f;

bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

// Whole words only: "Tap" and "tap", not a part of another word.
std::string forTheMouse(std::string text) {
  for (auto [from, to] : {std::pair{"Tap", "Click"}, std::pair{"tap", "click"}}) {
    const std::string word = from;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
      const std::size_t end = at + word.size();
      if ((at > 0 && isLetter(text[at - 1])) || (end < text.size() && isLetter(text[end]))) continue;
      text.replace(at, word.size(), to);
    }
  }
  return text;
}

}  // namespace

HelpSteps::Marks HelpSteps::at(std::vector<std::string> paths) {
  return [paths = std::move(paths)] {
    std::vector<engine::GameObject*> found;
    for (const std::string& path : paths)
      if (engine::GameObject* object = engine::World::current().findByPath(path)) found.push_back(object);
    return found;
  };
}

HelpSteps::Marks HelpSteps::childrenOf(std::string parent, std::string prefix) {
  return [parent = std::move(parent), prefix = std::move(prefix)] {
    std::vector<engine::GameObject*> found;
    if (engine::GameObject* holder = engine::World::current().findByPath(parent))
      for (engine::Transform* child : holder->transform().children())
        if (child->gameObject().name().starts_with(prefix)) found.push_back(&child->gameObject());
    return found;
  };
}

bool HelpSteps::seen() const { return engine::Prefs::getInt(seenKey, 0) != 0; }

void HelpSteps::update() {
  if (!panel->activeSelf()) {
    if (!seen() && ready && ready() && overlay->dialog() == GameOverlay::Dialog::None) overlay->openHelp();
    return;
  }
  if (done_ && done_()) {
    next();
    return;
  }
  // The words follow the pointer and the language at once.
  touch_ = engine::Input::current().raw().primaryIsTouch;
  if (std::string words = wording(); words != text->text) text->text = std::move(words);
  // Targets hardly move: pointing a few times a second is enough, and a new
  // screen shape is answered at once.
  aimedAgo_ += engine::Time::deltaTime();
  if (aimedAgo_ >= kAimEvery || engine::Screen::size() != aimedScreen_) pointAtTarget();
}

void HelpSteps::open() {
  step_ = 0;
  showStep();
}

void HelpSteps::showStep() {
  panel->setActive(!steps.empty());
  if (steps.empty()) return;
  const Step& step = steps.at(static_cast<std::size_t>(step_));
  counter->text = std::to_string(step_ + 1) + " / " + std::to_string(steps.size());
  nextLabel->text = step_ + 1 < static_cast<int>(steps.size()) ? "Next" : "Done";
  done_ = step.watch ? step.watch() : nullptr;
  touch_ = engine::Input::current().raw().primaryIsTouch;
  text->text = wording();
  pointAtTarget();
}

void HelpSteps::next() {
  // With three steps, the third press makes step_ 3, which ends the help instead of reading past
  // the list.
  if (++step_ >= static_cast<int>(steps.size())) {
    finish();
    return;
  }
  showStep();
}

void HelpSteps::skip() { finish(); }

void HelpSteps::finish() {
  engine::Prefs::setInt(seenKey, 1);
  hide();
}

void HelpSteps::hide() {
  done_ = nullptr;
  panel->setActive(false);
  marker->gameObject().setActive(false);
  overlay->helpClosed();
}

std::string HelpSteps::wording() const {
  // Put into the player's language here, so that the pointer's word is the shown one's.
  const std::string& shown = engine::shownText(steps.at(static_cast<std::size_t>(step_)).text);
  return touch_ ? shown : forTheMouse(shown);
}

void HelpSteps::pointAtTarget() {
  aimedAgo_ = 0.0f;
  aimedScreen_ = engine::Screen::size();
  const Step& step = steps.at(static_cast<std::size_t>(step_));
  const float scale = canvas->scaleFactor();
  glm::vec2 min(std::numeric_limits<float>::max()), max(-std::numeric_limits<float>::max());
  bool any = false;
  const glm::vec2 screen = engine::Screen::size();
  for (engine::GameObject* object : step.marks ? step.marks() : std::vector<engine::GameObject*>{}) {
    if (!object->activeInHierarchy()) continue;
    glm::vec2 low, high;
    if (!engine::Picking::screenBounds(*object, low, high)) {
      engine::Camera* camera = engine::Camera::main();
      const glm::vec3 at = camera ? camera->worldToScreenPoint(object->transform().position()) : glm::vec3(0, 0, -1);
      if (at.z <= 0.0f) continue;
      low = glm::vec2(at) - kMarkAround * 0.5f * scale;
      high = glm::vec2(at) + kMarkAround * 0.5f * scale;
    }
    // Put away off the screen (a synergy not in play).
    if (glm::any(glm::lessThan(high, glm::vec2(0.0f))) || glm::any(glm::greaterThan(low, screen))) continue;
    min = glm::min(min, low);
    max = glm::max(max, high);
    any = true;
  }
  // Whole on screen, so no edge cuts the frame.
  min = glm::clamp(min - kMargin, glm::vec2(kMargin), screen - kMargin);
  max = glm::clamp(max + kMargin, glm::vec2(kMargin), screen - kMargin);
  any = any && max.x > min.x && max.y > min.y;
  marker->gameObject().setActive(any);
  if (!any) return;
  marker->setAnchoredPosition(((min + max) * 0.5f - screen * 0.5f) / scale);
  marker->sizeDelta = (max - min) / scale;
}

}  // namespace Ormund
