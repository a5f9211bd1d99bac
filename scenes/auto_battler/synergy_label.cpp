/*
 * Names a synergy widget's label and sets its font size, position and size for the current screen
 * shape every frame. start() must save the authored wide values before it calls update(), which
 * overwrites them.
 */
#include "scenes/auto_battler/synergy_label.h"

#include "auto_battler/synergy/synergy_widget.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace Ormund::battle_scene {

void SynergyLabel::start() {
  const auto* widget = getComponent<SynergyWidget>();
  // Without a widget or a synergy the label keeps its authored text.
  if (widget && widget->Synergy()) label->text = widget->Synergy()->name;
  auto& rect = static_cast<engine::RectTransform&>(label->transform());
  wideFontSize_ = label->fontSize;
  widePosition_ = rect.anchoredPosition();
  wideSize_ = rect.sizeDelta;
  update();
}

void SynergyLabel::update() {
  const glm::vec2 screen = engine::Screen::size();
  const bool tall = screen.y > screen.x;
  auto& rect = static_cast<engine::RectTransform&>(label->transform());
  label->fontSize = tall ? tallFontSize : wideFontSize_;
  rect.setAnchoredPosition(tall ? tallPosition : widePosition_);
  rect.sizeDelta = tall ? tallSize : wideSize_;
}

}  // namespace Ormund::battle_scene
