/*
 * Settles on a quality level from the renderer's name or from an explicit choice, and turns levels
 * and choices into text and back.
 */
#include "engine/platform/quality.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {

Quality qualityForRenderer(std::string_view rendererName) {
  std::string name(rendererName);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char above 127 can be.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  // Mesa's two, the browsers' own, and what other systems call theirs.
  for (const char* software : {"llvmpipe", "softpipe", "swiftshader", "software", "basic render driver"}) {
    // A match anywhere in the name counts, so a driver may add versions or details around it. An
    // empty or unknown name falls through to High.
    if (name.find(software) != std::string::npos) return Quality::Low;
  }
  return Quality::High;
}

Quality resolveQuality(QualityChoice choice, Quality suited) {
  switch (choice) {
    case QualityChoice::High: return Quality::High;
    case QualityChoice::Low: return Quality::Low;
    case QualityChoice::Auto: break;
  }
  return suited;
}

const char* qualityName(Quality quality) { return quality == Quality::High ? "high" : "low"; }

const char* qualityChoiceName(QualityChoice choice) {
  switch (choice) {
    case QualityChoice::High: return "high";
    case QualityChoice::Low: return "low";
    case QualityChoice::Auto: break;
  }
  return "auto";
}

std::optional<QualityChoice> parseQualityChoice(std::string_view text) {
  // Parsing compares against qualityChoiceName, so the two cannot drift apart; case matters, and
  // "High" gives no choice.
  for (QualityChoice choice : {QualityChoice::Auto, QualityChoice::High, QualityChoice::Low}) {
    if (text == qualityChoiceName(choice)) return choice;
  }
  return std::nullopt;
}

}  // namespace engine
