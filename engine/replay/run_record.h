#pragma once
// A whole run as a file: the program and rules it was played by, its game,
// seed and the settings that change the game, and the player's moves with the
// step at which each was taken. A few bytes a move: the game works out the rest.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/replay/move.h"

namespace engine {

struct RunRecord {
  std::string build;        // the program that played it, named in messages
  std::uint64_t rules = 0;  // what the rules were (see `rulesIdentity`)
  std::string game;         // the scene the run is played in
  std::uint64_t seed = 0;
  // Game-changing settings and facts of the run (a difficulty, a daily date), by name.
  std::vector<std::pair<std::string, std::int64_t>> settings;
  std::vector<RecordedMove> moves;
  std::uint64_t steps = 0;  // game steps the run went, to the last one kept
  bool over = false;        // won, lost or given up: nothing to continue

  const std::int64_t* setting(std::string_view name) const;
  bool operator==(const RunRecord&) const = default;
};

std::string encodeRecord(const RunRecord& record);
// False, with the reason in words, when `bytes` are not one whole record of
// this format: damaged, cut short, from another format or out of bounds.
bool decodeRecord(std::string_view bytes, RunRecord& record, std::string& reason);

// The check a record ends with (four bytes, low first), over all bytes before it.
std::uint32_t recordChecksum(std::string_view bytes);

// Hashes for telling rules apart: the same bytes give the same number on every platform.
std::uint64_t hashBytes(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ull);

}  // namespace engine
