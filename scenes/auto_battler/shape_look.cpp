#include "scenes/auto_battler/shape_look.h"

#include <sstream>

#include "engine/render/screen.h"

namespace Ormund::battle_scene {

namespace {

constexpr float kLetterWidth = 0.55f;  // of the font size, on average
constexpr float kLineHeight = 1.2f;

bool fits(const std::string& text, glm::vec2 box, float size, int most) {
  const float letter = kLetterWidth * size;
  std::istringstream words(text);
  std::string word;
  int lines = 1;
  float line = 0.0f;
  while (words >> word) {
    const float width = letter * float(word.size());
    if (width > box.x) return false;
    if (line == 0.0f) {
      line = width;
    } else if (line + letter + width <= box.x) {
      line += letter + width;
    } else {
      ++lines;
      line = width;
    }
  }
  return lines <= most && float(lines) * kLineHeight * size <= box.y;
}

}  // namespace

float FittingFontSize(const std::string& text, glm::vec2 box, float preferred, int lines) {
  float size = preferred;
  while (size > preferred * 0.3f && !fits(text, box, size, lines)) size *= 0.96f;
  return size;
}

void ShapeLook::place(engine::RectTransform& rect, glm::vec2 tallPosition, glm::vec2 tallSize) {
  places.push_back({&rect, rect.anchoredPosition(), rect.sizeDelta, tallPosition, tallSize});
}

void ShapeLook::letter(engine::Text& text, float tallSize) {
  Font font;
  font.text = &text;
  font.wide = text.fontSize;
  font.tall = tallSize;
  fonts.push_back(std::move(font));
}

void ShapeLook::fit(engine::Text& text, float tallSize, int tallLines, int wideLines) {
  letter(text, tallSize);
  fonts.back().fitted = true;
  fonts.back().tallLines = tallLines;
  fonts.back().wideLines = wideLines;
}

void ShapeLook::cell(engine::GridLayout& grid, glm::vec2 tallCell) { cells.push_back({&grid, grid.cellSize, tallCell}); }

void ShapeLook::update() {
  const glm::vec2 screen = engine::Screen::size();
  const bool tall = screen.y > screen.x;
  // Places and plain sizes change only with the shape; a fitted text also with its words.
  const bool turned = int(tall) != shape_;
  shape_ = int(tall);
  if (turned) {
    for (Place& p : places) {
      if (!p.rect) continue;
      p.rect->setAnchoredPosition(tall ? p.tallPosition : p.widePosition);
      p.rect->sizeDelta = tall ? p.tallSize : p.wideSize;
    }
    for (Cells& c : cells)
      if (c.grid) c.grid->cellSize = tall ? c.tall : c.wide;
  }
  for (Font& f : fonts) {
    if (!f.text) continue;
    const float size = tall ? f.tall : f.wide;
    if (!f.fitted) {
      if (turned) f.text->fontSize = size;
      continue;
    }
    const glm::vec2 box = static_cast<engine::RectTransform&>(f.text->transform()).sizeDelta;
    if (turned || f.text->text != f.fittedText || box != f.fittedBox || size != f.fittedFrom) {
      f.fittedText = f.text->text;
      f.fittedBox = box;
      f.fittedFrom = size;
      f.fittedSize = FittingFontSize(f.text->text, box, size, tall ? f.tallLines : f.wideLines);
    }
    f.text->fontSize = f.fittedSize;
  }
}

void ShapeLook::visitRefs(engine::RefVisitor& v) {
  for (Place& p : places) v(p.rect);
  for (Font& f : fonts) v(f.text);
  for (Cells& c : cells) v(c.grid);
}

}  // namespace Ormund::battle_scene
