#pragma once
// A thing set down from above: it falls, faster as it goes, lands with a
// squash, rises a little past its height and settles.
#include <glm/glm.hpp>

namespace Ormund {

struct Settle {
  float lift = 0.0f;        // above where it rests
  glm::vec3 scale{1.0f};    // of its own size
};

// `t` seconds into a settle of `seconds` from `height`, squashed by at most `squash`.
Settle SettleAt(float t, float seconds, float height, float squash);

}  // namespace Ormund
