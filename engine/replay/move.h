#pragma once
// A player's decision as the game understands it (buy the offer in slot 2,
// ring the bell): what a run is recorded as and replayed from. Screen
// positions never enter a move, so a run replays on any screen.
#include <array>
#include <cstdint>
#include <initializer_list>

namespace engine {

struct Move {
  static constexpr std::size_t kMaxArgs = 4;

  Move() = default;
  Move(std::uint8_t kind, std::initializer_list<std::int32_t> args) : kind(kind) {
    for (std::int32_t a : args)
      if (argCount < kMaxArgs) this->args[argCount++] = a;
  }

  std::uint8_t kind = 0;  // the game's own numbering, 1 to 31
  std::uint8_t argCount = 0;
  std::array<std::int32_t, kMaxArgs> args{};

  std::int32_t arg(std::size_t i) const { return i < argCount ? args[i] : 0; }
  bool operator==(const Move&) const = default;
};

struct RecordedMove {
  std::uint64_t step = 0;  // game steps of the run played before it was taken
  Move move;
  bool operator==(const RecordedMove&) const = default;
};

}  // namespace engine
