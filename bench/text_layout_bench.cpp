// The text rasteriser over the texts of real frames, with the desktop's font
// found and opened as the window opens it: a first frame (every glyph new),
// and a frame whose every text changed (glyphs known, lines laid out again).
// The renderer keeps a text's layout until the text changes, so a frame
// costs a share of the second figure; the first runs ahead on a worker.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/backends/gl/text_rasterizer.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/backends/sdl_gl/font_finder.h"
#include "engine/backends/sdl_gl/mapped_font.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "scenes/builders.h"

namespace {

struct TextRequest {
  std::string text;
  int pixels;
  int wrap;
  int align;
};

class ListingRenderer final : public engine::Renderer {
 public:
  engine::RenderList last;
  void render(const engine::RenderList& list) override { last = list; }
  bool screenshot(const std::string&, std::string&) override { return false; }
};

// What the renderer asks of the rasteriser for a frame of `scene`.
std::vector<TextRequest> frameTexts(const char* scene) {
  engine::Log::setMinimumLevel(engine::LogLevel::Warning);
  engine::Prefs::open("");
  engine::Random::seed(7);
  engine::RecordingAudio audio;
  ListingRenderer renderer;
  engine::Engine eng(engine::EngineConfig{}, nullptr, &renderer, &audio);
  eng.scenes().setBuildList(Ormund::buildList());
  eng.scenes().loadNow(eng.scenes().indexOf(scene));
  eng.stepFrames(120);
  std::vector<TextRequest> texts;
  for (const engine::UIDraw& draw : renderer.last.ui) {
    if (draw.kind != engine::UIDraw::Kind::Text) continue;
    texts.push_back({draw.text, int(std::lround(draw.fontSize)), std::max(1, int(std::lround(draw.max.x - draw.min.x))),
                     int(draw.align) % 3});
  }
  for (const engine::Text3DDraw& draw : renderer.last.texts3d) texts.push_back({draw.text, 64, 0, int(draw.align) % 3});
  return texts;
}

std::unique_ptr<engine::FontSource> desktopFont() {
  std::string error;
  std::optional<engine::FoundFont> found = engine::findCjkFont(error);
  std::unique_ptr<engine::StbFonts> fonts = found ? engine::openMappedFont(found->path, found->index, error) : nullptr;
  if (!fonts) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::exit(1);
  }
  return fonts;
}

void layOutAll(engine::TextRasterizer& rasterizer, engine::GlyphAtlas& atlas, const std::vector<TextRequest>& texts) {
  for (const TextRequest& t : texts) {
    benchmark::DoNotOptimize(rasterizer.layout(t.text, t.pixels, glm::vec4(1.0f), t.wrap, t.align, atlas));
  }
}

void FirstFrame(benchmark::State& state, const char* scene) {
  const std::vector<TextRequest> texts = frameTexts(scene);
  for (auto _ : state) {
    state.PauseTiming();  // opening the font is start-up's
    engine::TextRasterizer rasterizer(desktopFont());
    state.ResumeTiming();
    engine::GlyphAtlas atlas;
    layOutAll(rasterizer, atlas, texts);
  }
  state.counters["texts"] = double(texts.size());
}

void EveryTextChanged(benchmark::State& state, const char* scene) {
  const std::vector<TextRequest> texts = frameTexts(scene);
  engine::TextRasterizer rasterizer(desktopFont());
  engine::GlyphAtlas atlas;
  layOutAll(rasterizer, atlas, texts);
  for (auto _ : state) layOutAll(rasterizer, atlas, texts);
  state.counters["texts"] = double(texts.size());
}

}  // namespace

BENCHMARK_CAPTURE(FirstFrame, Start, "Start")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstFrame, Main, "Main")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstFrame, AutoBattler, "AutoBattler")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EveryTextChanged, Start, "Start")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EveryTextChanged, Main, "Main")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EveryTextChanged, AutoBattler, "AutoBattler")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
