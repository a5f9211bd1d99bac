#pragma once
// The player's moves in the board game. Presses and controls make them; they
// are carried out at the start of the next game step, and a replay carries
// out the recorded ones the same way.
#include <cstdint>

#include "engine/replay/move.h"

namespace Ormund {

enum class BoardMove : std::uint8_t {
  Start = 1,  // the title's start control
  Select,     // the piece in a box slot: slot
  Place,      // the selected piece onto the cell at x, y
  Bell,       // a year passes
  Take,       // the offer in a slot: slot
  PlayAgain,  // after a lost run
  ToTitle,    // after a lost run, back to the title
  NextRun,    // after a won run
};

// The player makes a move (nothing happens while a replay plays).
void makeBoardMove(BoardMove kind, int a = 0, int b = 0);
// Carries a move out; one that no longer fits the board is logged and left.
void takeBoardMove(const engine::Move& move);

}  // namespace Ormund
