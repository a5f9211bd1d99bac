#include "engine/backends/sdl_gl/font_finder.h"

#include <filesystem>

#include <fontconfig/fontconfig.h>

namespace engine {

namespace {

// Found here, the font needs no fontconfig, whose start reads its whole cache
// and parses its configuration: CPU time and memory the start-up can do without.
constexpr const char* kPackagedFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// A few common characters of the games' texts; a font must have them all.
constexpr FcChar32 kProbe[] = {0x4e2d, 0x5e74, 0x96be, 0x5ea6, 0xff1a};

// The character set belongs to the pattern, so it is only read here and not freed.
bool coversChinese(FcPattern* font) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  for (FcChar32 c : kProbe) {
    if (!FcCharSetHasChar(chars, c)) return false;
  }
  return true;
}

std::optional<FoundFont> fileOf(FcPattern* font) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  // The covering face may be any one of a collection; the upper half names
  // an instance of a variable font, whose default outlines are what is drawn.
  int index = 0;
  if (FcPatternGetInteger(font, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
  return FoundFont{reinterpret_cast<const char*>(file), index & 0xffff};
}

// Best match for `query`, if it covers Chinese.
std::optional<FoundFont> match(FcConfig* config, const char* query) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query));
  if (!pattern) return std::nullopt;
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  std::optional<FoundFont> found;
  if (FcPattern* font = FcFontMatch(config, pattern, &result)) {
    if (coversChinese(font)) found = fileOf(font);
    FcPatternDestroy(font);
  }
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

std::optional<FoundFont> findCjkFont(std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(kPackagedFont, ec)) return FoundFont{kPackagedFont, 0};
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) {
    error = "fontconfig could not be initialised; install the package fonts-wqy-microhei";
    return std::nullopt;
  }
  std::optional<FoundFont> found = match(config, "WenQuanYi Micro Hei");
  if (!found) found = match(config, ":lang=zh-cn");
  FcConfigDestroy(config);
  if (!found) error = "no font with Chinese characters was found; install the package fonts-wqy-microhei";
  return found;
}

}  // namespace engine
