/*
 * Shows one synergy as a grid of bubbles, each with an outline and a centre that light up
 * separately. Setup builds the bubbles with both parts transparent; after that two independent
 * counters say how many outlines and centres are lit, and the Add and Remove methods move them.
 * Bubbles light from index 0 and go dark from the last one lit, so the calls must balance but need
 * not say which unit they are for. awake must run before Setup, which takes the bubble prefab from
 * the interface manager.
 */
#include "auto_battler/synergy/synergy_widget.h"

#include <algorithm>

#include "auto_battler/battle_feedback.h"
#include "auto_battler/scene_lookup.h"
#include "auto_battler/user_interface_manager.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/platform/log.h"

namespace Ormund {

namespace {
// Logs and returns null both for a missing child and for a child without an image, so the result
// has to be tested.
engine::Image* imageOf(engine::Transform* part, const char* what) {
  engine::Image* image = part ? part->getComponent<engine::Image>() : nullptr;
  if (!image) engine::Log::error(std::string("The synergy bubble template has no image on its ") + what + ".");
  return image;
}

void setSquare(engine::Transform* part, float side) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(part)) rect->setSizeWithCurrentAnchors(glm::vec2(side));
}
}  // namespace

void SynergyWidget::awake() {
  _uiManager = TakeSingleton<UserInterfaceManager>();
  _currentOutlineIteration = 0;
  _currentCenterIteration = 0;
}

// Returns the outer and inner side of a bubble; the outer one is also the grid's cell. One bubble
// gets 15 and 12.5, two to four get 10 and 7.5, five or more get 7.5 and 5.
std::array<float, 2> SynergyWidget::SetGridSize(std::int32_t totalSynergySize) {
  std::array<float, 2> sizes{10.0f, 7.5f};
  if (totalSynergySize == 1)
    sizes = {15.0f, 12.5f};
  else if (totalSynergySize > 4)
    sizes = {7.5f, 5.0f};
  _grid->cellSize = glm::vec2(sizes[0]);
  return sizes;
}

void SynergyWidget::Setup(SynergyPtr synergy) {
  const std::array<float, 2> sizes = SetGridSize(synergy->totalSynergySize);
  for (std::int32_t i = 0; i < synergy->totalSynergySize; ++i) {
    engine::GameObject& bubble = engine::instantiate(*_uiManager->SynergyBubblePrefab(), &*_gridParent);
    // The prefab's child order matters: child 0 is the outline, with the inner ring as its own
    // first child, and child 1 is the centre.
    engine::Transform* outlinePart = bubble.transform().child(0);
    engine::Transform* centerPart = bubble.transform().child(1);
    engine::Image* outline = imageOf(outlinePart, "outline (child 0)");
    engine::Transform* innerRing = outlinePart ? outlinePart->child(0) : nullptr;
    engine::Image* center = imageOf(centerPart, "centre (child 1)");
    setSquare(outlinePart, sizes[0]);
    setSquare(innerRing, sizes[1]);
    setSquare(centerPart, sizes[1]);
    _synergy = synergy;
    colorOn = glm::vec4(glm::vec3(synergy->color), 1.0f);
    // Off is the same colour at alpha 0, so an unlit part is invisible rather than dimmed.
    colorOff = glm::vec4(glm::vec3(synergy->color), 0.0f);
    if (outline) outline->color = colorOff;
    if (center) center->color = colorOff;
    outlines.emplace_back(outline);
    centers.emplace_back(center);
  }
  _synergyIcon->sprite = synergy->icon;
}

// The count goes on past the last bubble: a synergy can have more kinds of
// unit than bubbles, and every one of them must be taken off again.
void SynergyWidget::paint(const std::vector<engine::Ref<engine::Image>>& parts, std::int32_t index, glm::vec4 color) {
  if (index < static_cast<std::int32_t>(parts.size())) parts.at(static_cast<std::size_t>(index))->color = color;
}

void SynergyWidget::AddOutline() { paint(outlines, _currentOutlineIteration++, colorOn); }

void SynergyWidget::RemoveOutline() {
  if (_currentOutlineIteration == 0) {
    engine::Log::error(
        "You called for an outline decrement when the current iteration was already 0 (meaning you had no outlines).");
    return;
  }
  // Steps back before painting, the mirror of AddOutline's step after it: at a count of 3, index 2
  // is cleared and the count becomes 2.
  paint(outlines, --_currentOutlineIteration, colorOff);
}

// The centre sits directly under its bubble, so its parent is the bubble. An index past the last
// bubble gives null.
engine::GameObject* SynergyWidget::litBubble(std::int32_t index) const {
  if (index < 0 || index >= static_cast<std::int32_t>(centers.size())) return nullptr;
  const engine::Ref<engine::Image>& center = centers.at(static_cast<std::size_t>(index));
  engine::Transform* bubble = center ? center->transform().parent() : nullptr;
  return bubble ? &bubble->gameObject() : nullptr;
}

void SynergyWidget::AddCenterFill() {
  paint(centers, _currentCenterIteration++, colorOn);
  // Every tier needs the same number of fielded kinds more.
  if (_synergy && _synergy->totalBuffSize > 0) {
    // With 6 units and 3 buffs a tier takes 2, so counts 2, 4 and 6 report tiers 1, 2 and 3, while
    // a count of 8 gives tier 4 and is not reported. The max keeps the divisor at 1 when there are
    // more buffs than units.
    const std::int32_t perTier = std::max(1, _synergy->totalSynergySize / _synergy->totalBuffSize);
    const std::int32_t tier = _currentCenterIteration / perTier;
    if (_currentCenterIteration % perTier == 0 && tier <= _synergy->totalBuffSize)
      BattleFeedback::Report(BattleCue::SynergyLit, litBubble(_currentCenterIteration - 1), tier);
  }
}

void SynergyWidget::RemoveCenterFill() {
  if (_currentCenterIteration == 0) {
    engine::Log::error(
        "You called for a center decrement when the current iteration was already 0 (meaning you had no centers "
        "filled).");
    return;
  }
  paint(centers, --_currentCenterIteration, colorOff);
}

void SynergyWidget::ShowWidget() { transform().setParent(&*_uiManager->SynergyPanel().menuTransform); }

// Placed by the panel's layout, not kept where it was: a widget left in its
// old slot would cover the next one laid out there.
void SynergyWidget::HideWidget() { transform().setParent(&*_uiManager->SynergyPanel().hiddenPosition, false); }

void SynergyWidget::OnPointerEnter(const engine::PointerEvent&) { _uiManager->OpenDesktopTooltip(*_synergy); }

void SynergyWidget::OnPointerExit(const engine::PointerEvent&) { _uiManager->CloseDesktopTooltip(); }

}  // namespace Ormund
