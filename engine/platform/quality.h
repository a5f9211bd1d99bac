#pragma once
// How much a frame may cost. High, for hardware GPUs: light worked out for
// every pixel, shadows cast from the key light, surface detail, multisampling
// and glow. Low, for software rasterisers: light at the corners of meshes cut
// finer for it, and nothing else.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Quality : std::uint8_t { Low, High };

// What the player or the command line asks for; Auto takes what the GPU suits.
enum class QualityChoice : std::uint8_t { Auto, High, Low };

// The level a GPU suits, by the name its driver gives (the GL renderer
// string): Low for the software rasterisers, High for anything else.
Quality qualityForRenderer(std::string_view rendererName);
Quality resolveQuality(QualityChoice choice, Quality suited);

const char* qualityName(Quality quality);         // "high", "low"
const char* qualityChoiceName(QualityChoice choice);  // "auto", "high", "low"
std::optional<QualityChoice> parseQualityChoice(std::string_view text);

}  // namespace engine
