#pragma once
// A pressable interface element: hover and press tint its graphic, and a
// release over it after a press on it is a click.
#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/ui/graphic.h"

namespace engine {

class Button : public Component {
  ENGINE_COMPONENT(Button)
 public:
  Event onClick;
  bool interactable = true;
  // On a touch screen a press held to read what the control is does not click.
  bool touchHoldReads = false;
  Ref<Graphic> targetGraphic;
  glm::vec4 normalTint{1.0f};
  glm::vec4 highlightedTint{1.15f, 1.15f, 1.15f, 1.0f};
  glm::vec4 pressedTint{0.75f, 0.75f, 0.75f, 1.0f};
  glm::vec4 disabledTint{0.5f, 0.5f, 0.5f, 0.7f};

  // The label of the button: the first text below it, if any.
  std::string label() const;
  // Under the pointer, and held down by it: what a look may show besides the tint.
  bool hovered() const { return hovered_; }
  bool held() const { return pressed_ && hovered_; }

  bool handlesPointer() const override { return true; }
  bool updatesWhilePaused() const override { return true; }
  void awake() override;
  void update() override;
  bool onlyLooks() const override { return true; }
  void onPointerEnter(const PointerEvent&) override;
  void onPointerExit(const PointerEvent&) override;
  void onPointerDown(const PointerEvent&) override;
  void onPointerUp(const PointerEvent&) override;
  void visitRefs(RefVisitor& v) override { v(targetGraphic)(onClick); }

 private:
  void applyTint();
  bool hovered_ = false;
  bool pressed_ = false;
};

class Slider : public Component {
  ENGINE_COMPONENT(Slider)
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  Ref<RectTransform> fillRect;

  float value() const { return value_; }
  void setValue(float value);
  float normalizedValue() const;
  void visitRefs(RefVisitor& v) override { v(fillRect); }

 private:
  float value_ = 0.0f;
};

// Lays its active children out in a grid of equal cells from the top left.
class GridLayout : public Component {
  ENGINE_COMPONENT(GridLayout)
 public:
  glm::vec2 cellSize{100.0f};
  glm::vec2 spacing{0.0f};
  int columns = 0;  // 0: as many as fit the width
  glm::vec2 padding{0.0f};

  void layout();
  void onEnable() override;
  void onDisable() override;
  static void layoutAll();
};

}  // namespace engine
