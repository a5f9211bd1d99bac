#pragma once
// The parts of a template placed, sized and lettered per screen shape. The
// scene's AspectLayout cannot list the parts of copies made while the game
// runs (shop cards, synergy widgets, floating numbers), so each copy carries
// its own. A fitted text is set smaller rather than run out of its box or
// break onto more lines than it is given.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace Ormund::battle_scene {

class ShapeLook : public engine::Component {
  ENGINE_COMPONENT(ShapeLook)
 public:
  struct Place {
    engine::Ref<engine::RectTransform> rect;
    glm::vec2 widePosition{0.0f}, wideSize{0.0f}, tallPosition{0.0f}, tallSize{0.0f};
  };
  struct Font {
    engine::Ref<engine::Text> text;
    float wide = 0.0f, tall = 0.0f;
    bool fitted = false;
    int wideLines = 1, tallLines = 1;
    // Never set smaller on a wide screen; a tall one keeps its size.
    float wideMinimum = 0.0f;
    // What the fitted size was worked out for, so it is only worked out again on a change.
    std::string fittedText;
    glm::vec2 fittedBox{0.0f};
    float fittedFrom = 0.0f, fittedSize = 0.0f;
  };
  struct Cells {
    engine::Ref<engine::GridLayout> grid;
    glm::vec2 wide{0.0f}, tall{0.0f};
  };
  std::vector<Place> places;
  std::vector<Font> fonts;
  std::vector<Cells> cells;

  // Keeps the current place and size for a wide screen and gives the part others on a tall one.
  void place(engine::RectTransform& rect, glm::vec2 tallPosition, glm::vec2 tallSize);
  // Keeps the current size of the letters for a wide screen and gives them another on a tall one.
  void letter(engine::Text& text, float tallSize);
  // The same for a text set as large as fits on one line on a wide screen
  // and `tallLines` on a tall one, but never below `wideMinimum` on a wide
  // screen nor below `tallSize` on a tall one: there it wraps instead.
  void fit(engine::Text& text, float tallSize, int tallLines, float wideMinimum);
  // Keeps a grid's cells for a wide screen and gives them another size on a tall one.
  void cell(engine::GridLayout& grid, glm::vec2 tallCell);

  void start() override { update(); }
  void update() override;
  bool onlyLooks() const override { return true; }
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override;

 private:
  int shape_ = -1;  // 1 tall, 0 wide, -1 not placed yet
};

// The largest size up to `preferred` at which the text, broken at
// its spaces and beside Chinese characters onto at most `lines` lines, fits
// the box (an estimate from the font's average letter width). Where that is
// below `minimum`, the largest from `minimum` up at which it fits on as many
// lines as the box has room for.
float FittingFontSize(const std::string& text, glm::vec2 box, float preferred, int lines, float minimum);

}  // namespace Ormund::battle_scene
