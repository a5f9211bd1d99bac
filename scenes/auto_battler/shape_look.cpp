#include "scenes/auto_battler/shape_look.h"

#include <algorithm>
#include <vector>

#include "engine/ui/utf8.h"
#include "engine/render/screen.h"
#include "engine/ui/shown_text.h"

namespace Ormund::battle_scene {

namespace {

constexpr float kLetterWidth = 0.55f;  // of the font size, a Latin letter on average
constexpr float kLineHeight = 1.2f;

// Chinese characters are a full em wide and a line may break beside any of them.
bool isWide(char32_t c) { return c >= 0x2e80; }

// The text's pieces that stay on one line, as widths in ems, and whether a
// space comes before each.
struct Piece {
  float ems = 0.0f;
  bool afterSpace = false;
};
std::vector<Piece> piecesOf(const std::string& text) {
  std::vector<Piece> pieces;
  bool space = false, inWord = false;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = engine::decodeUtf8(text, i);
    if (c == ' ') {
      space = true;
      inWord = false;
    } else if (isWide(c)) {
      pieces.push_back({1.0f, space});
      space = inWord = false;
    } else {
      if (!inWord) pieces.push_back({0.0f, space});
      pieces.back().ems += kLetterWidth;
      space = false;
      inWord = true;
    }
  }
  return pieces;
}

// How many lines the pieces take at `size` in a box `width` across, or a
// very large number when one piece is wider than the box.
int linesAt(const std::vector<Piece>& pieces, float width, float size) {
  int lines = 1;
  float line = 0.0f;
  for (const Piece& piece : pieces) {
    const float w = piece.ems * size;
    if (w > width) return 1 << 20;
    const float gap = line > 0.0f && piece.afterSpace ? kLetterWidth * size : 0.0f;
    if (line == 0.0f || line + gap + w <= width) {
      line += gap + w;
    } else {
      ++lines;
      line = w;
    }
  }
  return lines;
}

bool fits(const std::vector<Piece>& pieces, glm::vec2 box, float size, int most) {
  const int lines = linesAt(pieces, box.x, size);
  return lines <= most && float(lines) * kLineHeight * size <= box.y;
}

}  // namespace

float FittingFontSize(const std::string& text, glm::vec2 box, float preferred, int lines, float minimum) {
  const std::vector<Piece> pieces = piecesOf(text);
  float size = preferred;
  while (size > minimum && !fits(pieces, box, size, lines)) size = std::max(size * 0.96f, minimum);
  if (fits(pieces, box, size, lines)) return size;
  // Never below the minimum: it wraps onto the lines the box has room for, or
  // shrinks no further.
  const int room = std::max(1, int(box.y / (kLineHeight * minimum)));
  for (size = preferred; size > minimum && !fits(pieces, box, size, room);) size = std::max(size * 0.96f, minimum);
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

void ShapeLook::fit(engine::Text& text, float tallSize, int tallLines, float wideMinimum) {
  letter(text, tallSize);
  fonts.back().fitted = true;
  fonts.back().tallLines = tallLines;
  fonts.back().wideMinimum = wideMinimum;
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
    // The text as shown: a name is fitted by its own width in the player's language.
    const std::string& shown = engine::shownText(f.text->text);
    if (turned || shown != f.fittedText || box != f.fittedBox || size != f.fittedFrom) {
      f.fittedText = shown;
      f.fittedBox = box;
      f.fittedFrom = size;
      f.fittedSize = FittingFontSize(shown, box, size, tall ? f.tallLines : f.wideLines,
                                     std::min(size, tall ? f.tall : f.wideMinimum));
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
