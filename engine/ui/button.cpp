/*
 * Holds the behaviour of three interface components. The button keeps two flags from pointer
 * events, hovered and pressed, from which both its tint and its click follow. The slider clamps
 * its value and stretches a fill through its anchors. Each enabled grid adds itself to a shared
 * list, which layoutAll() walks to place the children.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/press_acts.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/shown_text.h"

namespace engine {

void Button::awake() {
  if (!targetGraphic) targetGraphic = getComponent<Graphic>();
  applyTint();
}

// `interactable` and the tints are public fields that can change without a call, so the tint is
// worked out again on each update.
void Button::update() { applyTint(); }

std::string Button::label() const {
  if (auto* text = gameObject().getComponentInChildren<Text>()) return shownText(text->text);
  return {};
}

void Button::applyTint() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  if (!interactable)
    g->tint = disabledTint;
  else if (pressed_ && hovered_)
    g->tint = pressedTint;
  else if (hovered_)
    g->tint = highlightedTint;
  else
    g->tint = normalTint;
}

void Button::onPointerEnter(const PointerEvent&) {
  hovered_ = true;
  applyTint();
}
void Button::onPointerExit(const PointerEvent&) {
  hovered_ = false;
  applyTint();
}
void Button::onPointerDown(const PointerEvent&) {
  pressed_ = true;
  applyTint();
}
void Button::onPointerUp(const PointerEvent& event) {
  const bool readOnly = touchHoldReads && event.touch && !pressActs(event, PressPhase::Up);
  // Leaving does not clear `pressed_`, so a press that slides off and comes back still clicks.
  // This is read before the flag is reset below.
  bool click = pressed_ && hovered_ && interactable && !readOnly;
  pressed_ = false;
  applyTint();
  if (click) onClick.invoke();
}

void Slider::setValue(float value) {
  // The bounds may be given in reverse: from 10 to 0, a value of 4 is kept and normalizes to 0.6.
  value_ = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0.0f;
    fill->anchorMax.x = normalizedValue();
  }
}

float Slider::normalizedValue() const { return maxValue != minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f; }

namespace {
std::vector<GridLayout*>& grids() {
  static std::vector<GridLayout*> all;
  return all;
}
}  // namespace

void GridLayout::onEnable() { grids().push_back(this); }
void GridLayout::onDisable() { grids().erase(std::remove(grids().begin(), grids().end(), this), grids().end()); }
void GridLayout::layoutAll() {
  for (GridLayout* g : grids()) g->layout();
}

void GridLayout::layout() {
  RectTransform* self = asRect(&transform());
  if (!self) return;
  int cols = columns;
  if (cols <= 0) {
    float width = self->size().x - 2.0f * padding.x + spacing.x;
    // One extra spacing was added because n cells have only n - 1 gaps. Width 320 with padding 10,
    // spacing 10 and cells of 100 gives 310 / 110, so two columns.
    cols = std::max(1, static_cast<int>(width / (cellSize.x + spacing.x)));
  }
  int index = 0;
  for (Transform* child : self->children()) {
    RectTransform* rect = asRect(child);
    if (!rect || !child->gameObject().activeSelf()) continue;
    int col = index % cols, row = index / cols;
    rect->anchorMin = rect->anchorMax = glm::vec2(0.0f, 1.0f);
    rect->pivot = glm::vec2(0.0f, 1.0f);
    rect->sizeDelta = cellSize;
    rect->setAnchoredPosition({padding.x + static_cast<float>(col) * (cellSize.x + spacing.x),
                               -padding.y - static_cast<float>(row) * (cellSize.y + spacing.y)});
    // Counts placed children only, so an inactive one leaves no gap.
    ++index;
  }
}

}  // namespace engine
