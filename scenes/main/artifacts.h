#pragma once
// The artifact each kind of piece is: a sword, a jade disc, a pearl on a lotus,
// a horn, a lamp, a mirror, a taiji disc, a crescent moon, a sprouting seed, a
// candle, a blood bowl, a talisman; several shaped parts of their own
// materials (metal, jade, wood, paper, glow) on a small stand with its shadow.
#include "board_game/board_data.h"
#include "engine/core/transform.h"

namespace Ormund::main_scene {

// Returns the object that holds the model's parts.
engine::GameObject& BuildArtifact(engine::Transform& piece, const PieceKind& kind);

}  // namespace Ormund::main_scene
