/*
 * Keeps a copy of a chart's picture and paints it into the image's sprite whenever the image's
 * size on screen differs from the size last drawn. `BuildChartView` makes the image, the view and
 * the labels; `show` then hands over a picture, places the labels and draws at once. The labels
 * are anchored at fractions of the image, so a resize moves them along and `update` only has to
 * compare sizes.
 */
#include "scenes/charts/chart_view.h"

#include <cmath>

#include "engine/core/rect_transform.h"
#include "scenes/interface_kit.h"

namespace Ormund::charts {

namespace {

const glm::vec4 kFigure = Rgb(0xc9b48a);

// Both anchors meet in one point, so the label keeps its own size and follows that point of the
// image. Pivot and offset stay as built, and a missing label is skipped.
void anchor(engine::Text* text, glm::vec2 at, const std::string& shown) {
  if (!text) return;
  auto& rect = Rect(text->gameObject());
  rect.anchorMin = rect.anchorMax = at;
  text->text = shown;
}

}  // namespace

void ChartView::show(const Picture& picture, const Labels& labels) {
  picture_ = picture;
  shown_ = true;
  const Range left = picture.series.empty() ? picture.range : picture.series[0].range;
  anchor(leftHigh.get(), {0.0f, picture.yAt(left.high, left)}, labels.leftHigh);
  anchor(leftLow.get(), {0.0f, picture.yAt(left.low, left)}, labels.leftLow);
  if (picture.series.size() > 1) {
    const Range& right = picture.series[1].range;
    anchor(rightHigh.get(), {1.0f, picture.yAt(right.high, right)}, labels.rightHigh);
    anchor(rightLow.get(), {1.0f, picture.yAt(right.low, right)}, labels.rightLow);
  } else {
    // Without a second series there is no right scale, so both figures are placed on the chart's
    // own range.
    anchor(rightHigh.get(), {1.0f, picture.yAt(labels.rightHighAt)}, labels.rightHigh);
    anchor(rightLow.get(), {1.0f, picture.yAt(picture.range.low)}, labels.rightLow);
  }
  anchor(first.get(), {picture.xAt(0.0f), 0.0f}, labels.first);
  anchor(last.get(), {picture.xAt(float(picture.steps - 1)), 0.0f}, labels.last);
  // `draw` never asks for less than 8 by 8 pixels, so a remembered size of zero matches nothing
  // and forces a new picture even when the size is unchanged.
  drawnAt_ = glm::ivec2(0);
  draw();
}

void ChartView::update() {
  if (shown_) draw();
}

void ChartView::draw() {
  if (!image) return;
  glm::vec2 min, max;
  static_cast<engine::RectTransform&>(image->transform()).screenRect(min, max);
  // Whole pixels, so a change too small to alter the rounded size paints nothing: 300.4 by 5 on
  // screen gives 300 by 8.
  const glm::ivec2 pixels(std::lround(std::max(max.x - min.x, 8.0f)), std::lround(std::max(max.y - min.y, 8.0f)));
  if (pixels == drawnAt_) return;
  drawnAt_ = pixels;
  picture_.pixels = pixels;
  image->sprite = Draw(picture_);
  image->color = glm::vec4(1.0f);
}

ChartView& BuildChartView(const std::string& name, engine::Transform& parent, glm::vec2 position, glm::vec2 size,
                          float fontSize) {
  constexpr glm::vec2 kCentre{0.5f, 0.5f};
  // Clear until it has a picture.
  engine::Image& image = UiImage(name, parent, kCentre, kCentre, position, size, glm::vec4(0.0f), Pointer::PassesThrough);
  auto& view = image.gameObject().addComponent<ChartView>();
  view.image = image;
  const glm::vec2 figure{110.0f, fontSize * 1.3f};
  auto label = [&](const char* called, glm::vec2 pivot, glm::vec2 offset, engine::TextAlign align) {
    return &UiText(called, image.transform(), {0.0f, 0.0f}, pivot, offset, figure, "", fontSize, kFigure, align);
  };
  // With the pivot on its right edge and an offset of -8, a left figure ends 8 units outside the
  // image. The right ones mirror this, and the foot ones hang by their top edge 4 units below.
  view.leftHigh = label("Left High", {1.0f, 0.5f}, {-8.0f, 0.0f}, engine::TextAlign::MiddleRight);
  view.leftLow = label("Left Low", {1.0f, 0.5f}, {-8.0f, 0.0f}, engine::TextAlign::MiddleRight);
  view.rightHigh = label("Right High", {0.0f, 0.5f}, {8.0f, 0.0f}, engine::TextAlign::MiddleLeft);
  view.rightLow = label("Right Low", {0.0f, 0.5f}, {8.0f, 0.0f}, engine::TextAlign::MiddleLeft);
  view.first = label("First", {0.5f, 1.0f}, {0.0f, -4.0f}, engine::TextAlign::MiddleCenter);
  view.last = label("Last", {0.5f, 1.0f}, {0.0f, -4.0f}, engine::TextAlign::MiddleCenter);
  return view;
}

}  // namespace Ormund::charts
