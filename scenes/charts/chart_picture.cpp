/*
 * Paints a chart into a sprite, pixel by pixel. Draw() turns steps and values into shares of the
 * picture with xAt() and yAt(), scales them to pixels and lays down grid, series, levels, drops
 * and strip in that order, the later over the earlier. Canvas gathers the colour as premultiplied
 * floats with row 0 at the bottom, and its sprite() converts the result to straight 8-bit colour
 * with the top row first.
 */
#include "scenes/charts/chart_picture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>

namespace Ormund::charts {

namespace {

// Room kept at the top, and above the strip, in shares of the height.
constexpr float kTop = 0.06f;
constexpr float kStripGap = 0.05f;

// Premultiplied colour, rows from the bottom while drawing.
class Canvas {
 public:
  // pixels_ is sized from w_ and h_, so it must stay declared after them.
  explicit Canvas(glm::ivec2 size) : w_(size.x), h_(size.y), pixels_(std::size_t(w_) * std::size_t(h_), glm::vec4(0.0f)) {}

  // Lays `colour` over the pixel with `coverage` of it.
  void blend(int x, int y, glm::vec4 colour, float coverage) {
    // This check lets disc() and triangle() walk over pixels outside the canvas; without it they
    // would write out of bounds.
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || coverage <= 0.0f) return;
    const float a = colour.a * std::min(coverage, 1.0f);
    glm::vec4& p = pixels_[std::size_t(y) * std::size_t(w_) + std::size_t(x)];
    // White at half coverage on an empty pixel gives an alpha of 0.5, and the same again gives
    // 0.75.
    p = glm::vec4(glm::vec3(colour) * a, a) + p * (1.0f - a);
  }

  // A segment `width` pixels thick with soft edges.
  void line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 colour) {
    const float half = width * 0.5f;
    const glm::ivec2 lo(glm::floor(glm::min(a, b) - half - 1.0f)), hi(glm::ceil(glm::max(a, b) + half + 1.0f));
    const glm::vec2 ab = b - a;
    // The floor avoids dividing by zero when both ends meet; the segment then comes out as a round
    // dot.
    const float length2 = std::max(glm::dot(ab, ab), 1e-6f);
    for (int y = std::max(lo.y, 0); y <= std::min(hi.y, h_ - 1); ++y)
      for (int x = std::max(lo.x, 0); x <= std::min(hi.x, w_ - 1); ++x) {
        const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
        const float t = std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
        blend(x, y, colour, half + 0.5f - glm::length(p - (a + ab * t)));
      }
  }

  void rect(glm::vec2 lo, glm::vec2 hi, glm::vec4 colour) {
    for (int y = std::max(int(std::floor(lo.y)), 0); y < std::min(int(std::ceil(hi.y)), h_); ++y)
      for (int x = std::max(int(std::floor(lo.x)), 0); x < std::min(int(std::ceil(hi.x)), w_); ++x) {
        // Partly covered edge pixels blend by how much they are covered.
        const float cx = std::min(hi.x, float(x + 1)) - std::max(lo.x, float(x));
        // A rectangle from y 2.25 to 4 covers row 2 by 0.75 and row 3 fully.
        const float cy = std::min(hi.y, float(y + 1)) - std::max(lo.y, float(y));
        blend(x, y, colour, std::max(cx, 0.0f) * std::max(cy, 0.0f));
      }
  }

  void disc(glm::vec2 centre, float radius, glm::vec4 colour) {
    for (int y = int(centre.y - radius - 1.0f); y <= int(centre.y + radius + 1.0f); ++y)
      for (int x = int(centre.x - radius - 1.0f); x <= int(centre.x + radius + 1.0f); ++x)
        blend(x, y, colour, radius + 0.5f - glm::length(glm::vec2(float(x) + 0.5f, float(y) + 0.5f) - centre));
  }

  // Takes its corners in either turning order: dividing by the signed area cancels the sign. Edges
  // are hard, as a pixel counts when its centre lies inside. A triangle with almost no area is
  // dropped before that division.
  void triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 colour) {
    const glm::ivec2 lo(glm::floor(glm::min(a, glm::min(b, c)))), hi(glm::ceil(glm::max(a, glm::max(b, c))));
    auto side = [](glm::vec2 p, glm::vec2 q, glm::vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    const float area = side(a, b, c);
    if (std::abs(area) < 1e-3f) return;
    for (int y = lo.y; y <= hi.y; ++y)
      for (int x = lo.x; x <= hi.x; ++x) {
        const glm::vec2 p(float(x) + 0.5f, float(y) + 0.5f);
        const float u = side(b, c, p) / area, v = side(c, a, p) / area, w = side(a, b, p) / area;
        if (u >= 0.0f && v >= 0.0f && w >= 0.0f) blend(x, y, colour, 1.0f);
      }
  }

  engine::SpritePtr sprite() const {
    static std::atomic<std::uint64_t> drawn{0};
    auto s = std::make_shared<engine::Sprite>();
    s->name = "Chart";
    s->width = w_;
    s->height = h_;
    // Each picture is new: a renderer must not take it for one it drew before.
    s->id = (std::uint64_t(1) << 62) + ++drawn;
    s->pixels.resize(std::size_t(w_) * std::size_t(h_) * 4);
    for (int y = 0; y < h_; ++y)
      for (int x = 0; x < w_; ++x) {
        // Turns the rows over: in a picture 100 high, output row 0 comes from canvas row 99.
        const glm::vec4& p = pixels_[std::size_t(h_ - 1 - y) * std::size_t(w_) + std::size_t(x)];
        // Divides the alpha back out; an untouched pixel becomes clear black instead of a division
        // by zero.
        const glm::vec3 straight = p.a > 0.0f ? glm::vec3(p) / p.a : glm::vec3(0.0f);
        std::uint8_t* out = &s->pixels[(std::size_t(y) * std::size_t(w_) + std::size_t(x)) * 4];
        for (int c = 0; c < 3; ++c) out[c] = std::uint8_t(std::lround(std::clamp(straight[c], 0.0f, 1.0f) * 255.0f));
        out[3] = std::uint8_t(std::lround(std::clamp(p.a, 0.0f, 1.0f) * 255.0f));
      }
    return s;
  }

  int width() const { return w_; }
  int height() const { return h_; }

 private:
  int w_, h_;
  std::vector<glm::vec4> pixels_;
};

// The plot's foot as a share of the height: a strip of 0.1 puts it at 0.15, no strip at 0.02.
float plotBottom(const Picture& p) { return p.strip.empty() ? 0.02f : p.stripShare + kStripGap; }

}  // namespace

// The middle of the step's column: of 4 steps, the first lies at 0.125 and the last at 0.875.
float Picture::xAt(float step) const { return (step + 0.5f) / float(std::max(steps, 1)); }

// Values outside the range are held at the plot's foot or top. Without a strip, a value halfway
// along lands at 0.02 + 0.5 * 0.92 = 0.48.
float Picture::yAt(float value, const Range& r) const {
  const float bottom = plotBottom(*this);
  return bottom + std::clamp(r.along(value), 0.0f, 1.0f) * (1.0f - kTop - bottom);
}

engine::SpritePtr Draw(const Picture& picture) {
  Canvas canvas(glm::max(picture.pixels, glm::ivec2(8)));
  const glm::vec2 size(float(canvas.width()), float(canvas.height()));
  // A picture 280 high has a unit of 2; at 140 and below it stays at 1, so lines never get too
  // thin to see.
  const float unit = std::max(1.0f, size.y / 140.0f);  // a line's width on this picture
  auto at = [&](float step, float value, const Range& r) {
    return glm::vec2(picture.xAt(step) * size.x, picture.yAt(value, r) * size.y);
  };
  const float column = size.x / float(std::max(picture.steps, 1));

  // The grid: the plot's foot, its top and two lines between.
  const float bottom = plotBottom(picture) * size.y, top = (1.0f - kTop) * size.y;
  for (int i = 0; i < 4; ++i) {
    const float y = bottom + (top - bottom) * float(i) / 3.0f;
    canvas.rect({0.0f, y - unit * 0.5f}, {size.x, y + unit * 0.5f}, picture.grid);
  }

  for (const Series& series : picture.series) {
    // Values beyond the last step are left out, and a negative step count draws none.
    const std::size_t n = std::min(series.values.size(), std::size_t(std::max(picture.steps, 0)));
    if (series.style == Series::Style::Bars) {
      const float foot = picture.yAt(series.range.low, series.range) * size.y;
      for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 p = at(float(i), series.values[i], series.range);
        const float half = std::max(column * 0.32f, 0.5f);
        // A bar at the very bottom of the range still stands one unit tall, so it can be told from
        // a missing one.
        canvas.rect({p.x - half, foot}, {p.x + half, std::max(p.y, foot + unit)}, series.colour);
      }
      continue;
    }
    // Where a segment starts. With `after` a value can jump within its step: values 10 and 30 with
    // 20 after the first draw a line from 20 to 30, while the first point stays at 10.
    auto from = [&](std::size_t i) { return at(float(i), i < series.after.size() ? series.after[i] : series.values[i], series.range); };
    if (series.fill && n > 1) {
      const glm::vec4 faint(glm::vec3(series.colour), series.colour.a * 0.16f);
      // Down to nothing, or to the foot when the range lies above it.
      const float base = picture.yAt(std::clamp(0.0f, series.range.low, series.range.high), series.range) * size.y;
      for (std::size_t i = 0; i + 1 < n; ++i) {
        const glm::vec2 a = from(i);
        const glm::vec2 b = at(float(i + 1), series.values[i + 1], series.range);
        // The end column is left to the next segment. Painting it twice would show as a darker
        // stripe, because the fill is see-through.
        for (int x = int(a.x); x < int(b.x); ++x) {
          const float t = (float(x) + 0.5f - a.x) / std::max(b.x - a.x, 1e-3f);
          const float y = a.y + (b.y - a.y) * std::clamp(t, 0.0f, 1.0f);
          // rect() needs its lower corner first, and the curve may run on either side of the base.
          canvas.rect({float(x), std::min(base, y)}, {float(x + 1), std::max(base, y)}, faint);
        }
      }
    }
    // Written as i + 1 < n because n is unsigned: n - 1 would wrap round for an empty series.
    for (std::size_t i = 0; i + 1 < n; ++i)
      canvas.line(from(i), at(float(i + 1), series.values[i + 1], series.range), unit * 2.2f, series.colour);
    // Points while there is room to tell them apart.
    if (column >= unit * 7.0f || n == 1)
      for (std::size_t i = 0; i < n; ++i) canvas.disc(at(float(i), series.values[i], series.range), unit * 2.2f, series.colour);
  }

  for (const Level& level : picture.levels) {
    const float y = picture.yAt(level.value) * size.y;
    // A solid level is one dash as wide as the picture, so the loop runs once.
    const float dash = level.dashed ? unit * 7.0f : size.x, gap = level.dashed ? unit * 5.0f : 0.0f;
    for (float x = 0.0f; x < size.x; x += dash + gap)
      canvas.rect({x, y - unit * 0.75f}, {std::min(x + dash, size.x), y + unit * 0.75f}, level.colour);
  }

  for (const Drop& drop : picture.drops) {
    const glm::vec2 from = at(drop.step, drop.from, picture.range), to = at(drop.step, drop.to, picture.range);
    const float head = unit * 4.0f;
    // The shaft ends where the head begins. For a drop shorter than the head, the min keeps it
    // from running back up past its start.
    canvas.line(from, {to.x, std::min(from.y, to.y + head)}, unit * 2.0f, drop.colour);
    canvas.triangle({to.x - head, to.y + head}, {to.x + head, to.y + head}, to, drop.colour);
  }

  if (!picture.strip.empty()) {
    const float height = picture.stripShare * size.y;
    // Narrow columns get no gap, which would eat up too much of the cell. Otherwise half is taken
    // from each side: a column of 4 at unit 1 leaves a cell 3 wide.
    const float gap = column >= unit * 4.0f ? unit : 0.0f;
    for (std::size_t i = 0; i < picture.strip.size() && int(i) < picture.steps; ++i)
      canvas.rect({float(i) * column + gap * 0.5f, 0.0f}, {float(i + 1) * column - gap * 0.5f, height}, picture.strip[i]);
  }
  return canvas.sprite();
}

}  // namespace Ormund::charts
