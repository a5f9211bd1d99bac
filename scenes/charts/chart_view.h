#pragma once
// A chart on a panel: its picture drawn at the screen's own pixels (again
// when its size changes, as a phone turns), the top and foot figures of its
// left and right scales beside it and its first and last step under it.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/graphic.h"
#include "scenes/charts/chart_picture.h"

namespace Ormund::charts {

// The figures around a chart. The left ones belong to its first series and
// the right ones to its second; without a second, `rightHigh` names a value
// on the chart's range (a goal) and sits at `rightHighAt`.
struct Labels {
  std::string leftHigh, leftLow, rightHigh, rightLow, first, last;
  float rightHighAt = 0.0f;
};

class ChartView : public engine::Component {
  ENGINE_COMPONENT(ChartView)
 public:
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> leftHigh, leftLow, rightHigh, rightLow, first, last;

  void show(const Picture& picture, const Labels& labels);
  void update() override;
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override { v(image)(leftHigh)(leftLow)(rightHigh)(rightLow)(first)(last); }

  const Picture& picture() const { return picture_; }

 private:
  void draw();
  Picture picture_;
  glm::ivec2 drawnAt_{0};
  bool shown_ = false;
};

// The chart's image at `position` (centre) of `parent`, `size` canvas units, with its labels.
ChartView& BuildChartView(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                          float fontSize);

}  // namespace Ormund::charts
