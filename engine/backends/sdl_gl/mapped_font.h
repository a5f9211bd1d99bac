#pragma once
// The desktop's font, mapped rather than read: only the pages its glyphs use
// ever reach memory, where a read copy of a Chinese font costs 5 MiB.
#include <memory>
#include <string>

#include "engine/backends/gl/stb_fonts.h"

namespace engine {

// The font at `index` of the file. Where the file cannot be mapped it is
// read; null with `error` set when it cannot be read or is no font.
std::unique_ptr<StbFonts> openMappedFont(const std::string& path, int index, std::string& error);

}  // namespace engine
