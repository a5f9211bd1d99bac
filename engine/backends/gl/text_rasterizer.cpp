/*
 * Turns rich text into coloured tokens, measures them, breaks them into lines and places an atlas
 * glyph for each visible character. Lines hold pointers into the token vector, so it must not
 * change between breakLines() and the end of layout(). Breaking goes by the widths of whole
 * tokens, while the final positions come from a pen that runs on through neighbouring tokens of
 * one colour. Faces are opened once per clamped size and kept.
 */
#include "engine/backends/gl/text_rasterizer.h"

#include <algorithm>

#include "engine/ui/utf8.h"
#include "engine/ui/rich_text.h"

namespace engine {

namespace {

struct Token {
  std::string text;
  glm::vec4 color;
  bool space = false;
  bool newline = false;
  bool word = false;  // ASCII that must not break inside
  // Filled in by layout() once the tokens exist; a newline keeps 0.
  int width = 0;
};

struct PlacedToken {
  const Token* token;
  int x;
};

using Line = std::vector<PlacedToken>;

// Words of ASCII stay whole; every other character may break on its own.
std::vector<Token> tokenize(std::string_view richText, const glm::vec4& baseColor) {
  std::vector<Token> tokens;
  for (const RichSpan& span : parseRichText(richText)) {
    // The base alpha multiplies the span's own, so a text faded to 0.5 fades its coloured parts as
    // well.
    const glm::vec4 color = span.color ? *span.color * glm::vec4(1, 1, 1, baseColor.a) : baseColor;
    const std::string& text = span.text;
    for (std::size_t i = 0; i < text.size();) {
      // The limit keeps a character cut off at the end of the text from reaching past it.
      const std::size_t length = std::min(utf8Length(static_cast<unsigned char>(text[i])), text.size() - i);
      const char c = text[i];
      const bool word = length == 1 && c != ' ' && c != '\n' && c != '\t';
      // The last token may come from an earlier span, so a word goes on across spans of equal
      // colour; a new colour starts a new token, before which a line may break.
      if (word && !tokens.empty() && tokens.back().word && tokens.back().color == color) {
        tokens.back().text += c;
      } else {
        tokens.push_back({text.substr(i, length), color, c == ' ' || c == '\t', c == '\n', word});
      }
      i += length;
    }
  }
  return tokens;
}

// Chinese typesetting keeps closing punctuation off the start of a line and
// opening punctuation off its end.
bool closes(const Token& token) {
  static constexpr std::u32string_view kClosing = U"，。、；：？！）」』》】〕〉”’…·～";
  std::size_t i = 0;
  return !token.text.empty() && !token.word && kClosing.find(decodeUtf8(token.text, i)) != std::u32string_view::npos;
}
bool opens(const Token& token) {
  static constexpr std::u32string_view kOpening = U"（「『《【〔〈“‘";
  std::size_t i = 0;
  return !token.text.empty() && !token.word && kOpening.find(decodeUtf8(token.text, i)) != std::u32string_view::npos;
}

// There is at least one line, even without tokens. Only the first line of the text keeps its
// leading spaces.
std::vector<Line> breakLines(const std::vector<Token>& tokens, int wrapWidth) {
  std::vector<Line> lines(1);
  int x = 0;
  for (const Token& token : tokens) {
    if (token.newline) {
      lines.emplace_back();
      x = 0;
      continue;
    }
    // With x at 0 a token wider than the limit is placed anyway, as a new line would give it no
    // more room. Spaces never cause a break; they may run past the edge, where lineWidth() ignores
    // them.
    if (wrapWidth > 0 && x > 0 && x + token.width > wrapWidth && !token.space) {
      // The break moves back over what may not end the line or what the new
      // line may not start with. Where the whole line would go, closing
      // punctuation hangs past the edge instead.
      Line& full = lines.back();
      // `at` is the first token to carry over and `next` the one that would start the new line.
      // With A, B, 「 placed and C to come, `at` goes from 3 to 2, because 「 may not end a line,
      // and the new line becomes 「C. It stops at 1 so that the old line keeps something.
      std::size_t at = full.size();
      const Token* next = &token;
      auto forbidden = [&] { return closes(*next) || opens(*full[at - 1].token); };
      while (at > 1 && forbidden()) next = full[--at].token;
      // Still forbidden here means that no allowed break was found. A closing mark then stays on
      // this line; before anything else the line is broken at its end after all, carrying nothing.
      const bool hangs = forbidden() && closes(token);
      if (forbidden()) at = full.size();
      if (!hangs) {
        // Copied first, since the resize drops these tokens and emplace_back() may move the lines,
        // after which `full` must not be used.
        Line carried(full.begin() + std::ptrdiff_t(at), full.end());
        full.resize(at);
        lines.emplace_back();
        x = 0;
        for (const PlacedToken& placed : carried) {
          if (placed.token->space && x == 0) continue;
          lines.back().push_back({placed.token, x});
          x += placed.token->width;
        }
      }
    }
    if (token.space && x == 0 && lines.size() > 1) continue;  // no leading space after a wrap
    lines.back().push_back({&token, x});
    x += token.width;
  }
  return lines;
}

int lineWidth(const Line& line) {
  int width = 0;
  for (const PlacedToken& placed : line) {
    if (!placed.token->space) width = placed.x + placed.token->width;
  }
  return width;
}

}  // namespace

TextRasterizer::TextRasterizer(std::unique_ptr<FontSource> fonts) : source_(std::move(fonts)) {}

bool TextRasterizer::check(std::string& error) { return face(16, error) != nullptr; }

const FontFace* TextRasterizer::face(int pixelSize, std::string& error) {
  pixelSize = std::clamp(pixelSize, 4, 512);
  auto found = faces_.find(pixelSize);
  if (found != faces_.end()) return found->second.get();
  std::unique_ptr<FontFace> opened = source_->open(pixelSize, error);
  // A failure is not stored, so a later call tries to open the size again.
  if (!opened) return nullptr;
  return faces_.emplace(pixelSize, std::move(opened)).first->second.get();
}

TextLayout TextRasterizer::layout(std::string_view richText, int pixelSize, const glm::vec4& color, int wrapWidth,
                                  int align, GlyphAtlas& atlas) {
  TextLayout text;
  std::string error;
  const FontFace* face = this->face(pixelSize, error);
  if (!face) return text;
  // The same clamp as in face(), so that the size given to the atlas is the one the face was
  // opened at.
  pixelSize = std::clamp(pixelSize, 4, 512);
  std::vector<Token> tokens = tokenize(richText, color);
  for (Token& token : tokens) {
    if (!token.newline) token.width = face->textWidth(token.text);
  }
  const std::vector<Line> lines = breakLines(tokens, wrapWidth);
  text.lineHeight = face->lineSkip();
  for (const Line& line : lines) text.width = std::max(text.width, lineWidth(line));
  text.height = text.lineHeight * int(lines.size());
  if (text.width == 0) return text;

  struct Pen {
    const AtlasGlyph* glyph;
    int x;
  };
  std::vector<Pen> run;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const Line& line = lines[index];
    // In a box 100 wide, a line of 60 is indented by 0, 20 or 40 for an `align` of 0, 1 or 2.
    const int indent = (text.width - lineWidth(line)) * align / 2;
    const int y = int(index) * text.lineHeight;
    // Neighbouring tokens of one colour are set as one run, kerned throughout,
    // and shifted right as far as its first glyph reaches left of the pen.
    for (std::size_t first = 0; first < line.size();) {
      const glm::vec4& runColor = line[first].token->color;
      run.clear();
      int pen = 0, reach = 0;
      char32_t previous = 0;
      std::size_t last = first;
      for (; last < line.size() && line[last].token->color == runColor; ++last) {
        const std::string& part = line[last].token->text;
        for (std::size_t i = 0; i < part.size();) {
          const char32_t c = decodeUtf8(part, i);
          if (previous) pen += face->kerning(previous, c);
          const AtlasGlyph& glyph = atlas.glyph(*face, pixelSize, c);
          // Pointers to atlas glyphs are held while further glyphs are added and then go into the
          // result, so the layout relies on the atlas keeping them in place.
          run.push_back({&glyph, pen + glyph.left});
          // Zero or less. If the first glyph starts at -2, subtracting this below moves the whole
          // run right by 2, so its ink begins at the run's own x.
          reach = std::min(reach, pen + glyph.left);
          pen += glyph.advance;
          previous = c;
        }
      }
      for (const Pen& placed : run) {
        // Blanks have moved the pen already and have nothing to draw.
        if (placed.glyph->size.x == 0) continue;
        text.glyphs.push_back({placed.glyph, {indent + line[first].x + placed.x - reach, y}, runColor});
      }
      first = last;
    }
  }
  return text;
}

}  // namespace engine
