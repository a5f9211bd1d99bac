#include "services/effects/floating_numbers.h"

#include <algorithm>

#include "engine/core/rect_transform.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/loop/engine.h"
#include "engine/render/visuals.h"
#include "engine/ui/graphic.h"
#include "services/settings/game_settings.h"

namespace Ormund {

namespace {
// A number taking in another amount grows by this much and shrinks back.
constexpr float kSwell = 0.3f;
constexpr float kSwellSeconds = 0.15f;

// A function-local static is constructed on first use, whichever component enables first. It holds
// raw pointers, so onDisable has to take a set out before the set is destroyed.
std::vector<FloatingNumbers*>& enabledSets() {
  static std::vector<FloatingNumbers*> sets;
  return sets;
}
}  // namespace

FloatingNumbers* FloatingNumbers::Find(const std::string& channel) {
  // If two enabled sets share a channel, the one enabled first is found.
  for (FloatingNumbers* set : enabledSets())
    if (set->channel == channel) return set;
  return nullptr;
}

void FloatingNumbers::onEnable() { enabledSets().push_back(this); }

void FloatingNumbers::onDisable() { std::erase(enabledSets(), this); }

void FloatingNumbers::start() {
  if (!prefab) return;
  for (int i = 0; i < capacity; ++i) {
    engine::GameObject& copy = engine::instantiate(*prefab, &transform());
    copy.setActive(false);
    Number number;
    number.object = copy;
    number.size = copy.transform().localScale();
    numbers_.push_back(number);
  }
}

void FloatingNumbers::ShowChange(glm::vec3 at, int change) {
  if (change == 0) return;
  // The sign is written separately and abs removes the number's own: -7 becomes "-" and "7" in
  // lossColor.
  Show(at, (change > 0 ? "+" : "-") + std::to_string(std::abs(change)), change > 0 ? gainColor : lossColor);
}

void FloatingNumbers::ShowChangeAtHome(int change) {
  if (home) ShowChange(home->position(), change);
}

FloatingNumbers::Number& FloatingNumbers::reuseOldest() {
  Number& number = numbers_[next_];
  next_ = (next_ + 1) % numbers_.size();
  if (number.object) number.object->setActive(false);  // the oldest, reused, is no longer in the way
  number.live = false;
  number.owner = {};
  number.total = 0;
  number.swell = 0.0f;
  number.age = 0.0f;
  return number;
}

void FloatingNumbers::setText(Number& number, const std::string& text) {
  if (auto* mesh = number.object->getComponent<engine::TextMesh>()) mesh->text = text;
  if (auto* label = number.object->getComponent<engine::Text>()) label->text = text;
}

void FloatingNumbers::Show(glm::vec3 at, const std::string& text, glm::vec4 color) {
  if (numbers_.empty() || !services::GameSettings::current().floatingNumbers) return;
  Number& number = reuseOldest();
  if (!number.object) return;
  number.from = clearOf(at);
  number.color = color;
  number.live = true;
  setText(number, text);
  number.object->setActive(true);
  place(number);
}

void FloatingNumbers::ShowTotal(const engine::GameObject& owner, glm::vec3 at, int amount, glm::vec4 color) {
  if (numbers_.empty() || !services::GameSettings::current().floatingNumbers) return;
  for (Number& number : numbers_) {
    if (!number.object || !number.live || !(number.owner == owner.handle()) || number.age >= combineSeconds) continue;
    number.total += amount;
    number.swell = 1.0f;
    setText(number, std::to_string(number.total));
    place(number);
    return;
  }
  Show(at, std::to_string(amount), color);
  // Show used the slot just before the next one to be reused.
  Number& shown = numbers_[(next_ + numbers_.size() - 1) % numbers_.size()];
  if (!shown.live) return;
  shown.owner = owner.handle();
  shown.total = amount;
}

float FloatingNumbers::along(const Number& number) const { return std::min(number.age / seconds, 1.0f); }

glm::vec3 FloatingNumbers::at(const Number& number) const {
  // At an even pace: a number shown clear of an older one never catches it up.
  return number.from + glm::vec3(0.0f, rise * along(number), 0.0f);
}

glm::vec3 FloatingNumbers::clearOf(glm::vec3 wanted) const {
  if (spacing.x <= 0.0f || spacing.y <= 0.0f || numbers_.empty() || !numbers_.front().object) return wanted;
  // Measured across the texts' own face, which is turned to the camera, so
  // numbers of units one behind the other on the board still count as crossing.
  const glm::quat facing = numbers_.front().object->transform().rotation();
  const glm::quat toFace = glm::inverse(facing);
  auto covered = [&](glm::vec3 place) {
    return std::any_of(numbers_.begin(), numbers_.end(), [&](const Number& n) {
      if (!n.object || !n.live) return false;
      const glm::vec3 apart = toFace * (at(n) - place);
      return std::abs(apart.x) < spacing.x && std::abs(apart.y) < spacing.y;
    });
  };
  // Right, left, further right...: a burst of blows fans out around the unit,
  // but not so far that a number no longer reads as its unit's.
  const glm::vec3 across = facing * glm::vec3(1.0f, 0.0f, 0.0f);
  for (int step = 0; step <= 4; ++step) {
    const float side = static_cast<float>((step + 1) / 2) * (step % 2 ? 1.0f : -1.0f);
    const glm::vec3 place = wanted + across * (side * spacing.x);
    if (!covered(place)) return place;
  }
  return wanted;
}

void FloatingNumbers::place(Number& number) {
  // The last third fades out.
  const glm::vec3 at = this->at(number);
  glm::vec4 color = number.color;
  color.a *= std::clamp((1.0f - along(number)) * 3.0f, 0.0f, 1.0f);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&number.object->transform()))
    rect->setAnchoredPosition(glm::vec2(at));
  else
    number.object->transform().setPosition(at);
  number.object->transform().setLocalScale(number.size * (1.0f + kSwell * number.swell));
  if (auto* mesh = number.object->getComponent<engine::TextMesh>()) mesh->color = color;
  if (auto* label = number.object->getComponent<engine::Text>()) label->color = color;
}

void FloatingNumbers::update() {
  const float dt = engine::Time::deltaTime();
  const bool paused = engine::Engine::current().paused();
  for (Number& number : numbers_) {
    if (!number.object || !number.live) continue;
    number.age += dt;
    number.swell = std::max(0.0f, number.swell - dt / kSwellSeconds);
    number.live = number.age < seconds;
    number.object->setActive(number.live && !paused);
    if (number.live) place(number);
  }
}

int FloatingNumbers::Showing() const {
  return int(std::count_if(numbers_.begin(), numbers_.end(), [](const Number& n) { return n.object && n.live; }));
}

}  // namespace Ormund
