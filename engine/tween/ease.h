#pragma once

namespace engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad };

// Maps linear progress in [0, 1] to eased progress.
float applyEase(Ease ease, float t);

}  // namespace engine
