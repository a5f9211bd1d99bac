/*
 * Declares the panel entry for one synergy, driven from outside by calls to add or remove an
 * outline or a centre fill. The lists hold the bubble images and the counters hold how many are
 * claimed, which can be more than there are bubbles. Showing and hiding only changes the widget's
 * parent, so its counts and colours survive while it is hidden.
 */
#pragma once
// One synergy in the synergy panel: its icon and a grid of bubbles, one per
// unit its last tier needs; lit outlines count owned names, lit centres
// fielded ones.
#include <array>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/button.h"
#include "auto_battler/synergy/synergy.h"

namespace Ormund {

class UserInterfaceManager;

class SynergyWidget : public engine::Component {
  ENGINE_COMPONENT(SynergyWidget)
 public:
  void awake() override;
  // Appends bubbles without clearing earlier ones, so it is meant to run once per widget.
  virtual void Setup(SynergyPtr synergy);
  virtual std::array<float, 2> SetGridSize(std::int32_t totalSynergySize);
  virtual void AddOutline();
  virtual void RemoveOutline();
  virtual void AddCenterFill();
  virtual void RemoveCenterFill();
  virtual void ShowWidget();
  virtual void HideWidget();
  virtual void OnPointerEnter(const engine::PointerEvent& pointerEventData);
  virtual void OnPointerExit(const engine::PointerEvent& pointerEventData);

  // The engine's lower-case hooks forward to the capitalised virtual methods, which are the ones
  // to override for different hover behaviour.
  void onPointerEnter(const engine::PointerEvent& e) override { OnPointerEnter(e); }
  void onPointerExit(const engine::PointerEvent& e) override { OnPointerExit(e); }
  bool handlesPointer() const override { return true; }

  // Lists each engine::Ref held here, so a new Ref member belongs in it too. The synergy asset is
  // a shared_ptr and stays out.
  void visitRefs(engine::RefVisitor& v) override { v(outlines)(centers)(_synergyIcon)(_gridParent)(_grid)(_uiManager); }

  const SynergyPtr& Synergy() const { return _synergy; }
  std::int32_t CurrentOutlineIteration() const { return _currentOutlineIteration; }
  std::int32_t CurrentCenterIteration() const { return _currentCenterIteration; }
  const std::vector<engine::Ref<engine::Image>>& Outlines() const { return outlines; }
  const std::vector<engine::Ref<engine::Image>>& Centers() const { return centers; }
  const engine::Ref<engine::Image>& SynergyIcon() const { return _synergyIcon; }
  void SetSynergyIcon(engine::Ref<engine::Image> icon) { _synergyIcon = icon; }
  const engine::Ref<engine::Transform>& GridParent() const { return _gridParent; }
  void SetGridParent(engine::Ref<engine::Transform> parent) { _gridParent = parent; }
  const engine::Ref<engine::GridLayout>& Grid() const { return _grid; }
  void SetGrid(engine::Ref<engine::GridLayout> grid) { _grid = grid; }
  const engine::Ref<UserInterfaceManager>& UiManager() const { return _uiManager; }

  // Filled from the first bubble to the last; the counters index into this order, so it must not
  // be rearranged.
  std::vector<engine::Ref<engine::Image>> outlines;
  std::vector<engine::Ref<engine::Image>> centers;
  // Both colours are fully transparent until Setup derives them from the synergy's colour.
  glm::vec4 colorOff{0.0f};
  glm::vec4 colorOn{0.0f};

 private:
  // The bubble whose centre is at `index`, if there is one.
  engine::GameObject* litBubble(std::int32_t index) const;
  // Lights (or unlights) the bubble part at `index`.
  static void paint(const std::vector<engine::Ref<engine::Image>>& parts, std::int32_t index, glm::vec4 color);

  SynergyPtr _synergy;
  // Number of outlines claimed and also the index the next one lights. It never drops below 0,
  // because removal at 0 logs an error and returns.
  std::int32_t _currentOutlineIteration = 0;
  std::int32_t _currentCenterIteration = 0;
  engine::Ref<engine::Image> _synergyIcon;
  engine::Ref<engine::Transform> _gridParent;
  engine::Ref<engine::GridLayout> _grid;
  engine::Ref<UserInterfaceManager> _uiManager;
};

}  // namespace Ormund
