#pragma once
// How much a frame differs from the one last shown, so a window can skip
// drawing frames that would look the same and draw slow changes less often.
#include <cstdint>
#include <vector>

#include "engine/platform/render_list.h"

namespace engine {

enum class FrameChange : std::uint8_t {
  None,     // nothing a viewer could tell apart
  Slow,     // only light levels, or motion and fades too small to see from one frame to the next
  Moving,   // the same things as before, moved or recoloured: a loop of idle motion looks like this
  Changed,  // things came or went, or a text or picture changed
};

// A frame as it was drawn; the sprite ids tell a sprite whose pixels changed.
struct ShownFrame {
  RenderList list;
  std::vector<std::uint64_t> spriteIds;

  void set(const RenderList& shown);
};

FrameChange compareFrames(const ShownFrame& shown, const RenderList& next);

}  // namespace engine
