/*
 * Turns the stories of both games into JSON and back. Writing checks nothing, while reading holds
 * the fields to ranges and reports a bad one by name through DataEntry. A recorder must therefore
 * stay within the readers' limits, or a story is written that is later refused. Tolls and rounds
 * are stored as bare arrays whose meaning lies in position, so the order in ToJson() and in the
 * matching reader has to change together.
 */
#include "services/settings/run_story.h"

#include <algorithm>

#include "engine/platform/data_reader.h"

namespace services {

namespace {

using nlohmann::json;
using engine::DataEntry;

// Bounds that keep every figure a chart works out inside an int.
constexpr int kMost = 1 << 30;

// The type is tested first, and the range on 64 bits before narrowing: 4294967297 is refused,
// where a plain conversion to int could turn it into 1.
int whole(const DataEntry& entry, const json& value, const std::string& field, int minimum, int maximum) {
  if (!value.is_number_integer() || value.get<std::int64_t>() < minimum || value.get<std::int64_t>() > maximum)
    entry.fail(field, "expected a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                          ", found " + value.dump());
  return value.get<int>();
}

// Labels each element by its place, such as "power[3]", so that an error points at the exact
// value. An empty list is accepted.
template <class T, class Read>
std::vector<T> items(const DataEntry& entry, const std::string& field, std::size_t most, Read read) {
  std::vector<T> out;
  const json& list = entry.list(field, 0, most);
  for (std::size_t i = 0; i < list.size(); ++i) out.push_back(read(list[i], field + "[" + std::to_string(i) + "]"));
  return out;
}

// Indexed by the enum's number, so the order must match: BattleWay::Ladder is 1 and gives
// "ladder". The words stand in saved files; renaming one makes older runs unreadable.
const char* const kWays[] = {"endless", "ladder"};
const char* const kOutcomes[] = {"won", "lost", "left"};

}  // namespace

int BattleStory::roundsWon() const {
  return int(std::count_if(rounds.begin(), rounds.end(), [](const Round& r) { return r.result == Result::Won; }));
}

json ToJson(const BoardStory& s) {
  json tolls = json::array(), pieces = json::array();
  // Two numbers in braces become an array, so year 3 with amount 50 is stored as [3,50]. Pieces
  // are pairs that begin with a string, which the library turns into an object.
  for (const auto& t : s.tolls) tolls.push_back({t.year, t.amount});
  for (const auto& p : s.pieces) pieces.push_back({{"name", p.name}, {"gained", p.gained}, {"power", p.power}});
  return {{"difficulty", s.difficulty}, {"goal", s.goal}, {"won", s.won},     {"endYear", s.endYear},
          {"power", s.power},           {"tolls", tolls}, {"pieces", pieces}};
}

json ToJson(const BattleStory& s) {
  json rounds = json::array(), strongest = json::array();
  // The result is stored as its number, unlike the way and the outcome, so renumbering that enum
  // would change the meaning of saved rounds.
  for (const auto& r : s.rounds) rounds.push_back({int(r.result), r.gold, r.health});
  for (const auto& u : s.strongest) strongest.push_back({{"name", u.name}, {"stars", u.stars}});
  return {{"way", kWays[int(s.way)]},       {"outcome", kOutcomes[int(s.outcome)]}, {"startingHealth", s.startingHealth},
          {"rounds", rounds},               {"strongest", strongest}};
}

BoardStory BoardStoryFromJson(const json& value, const std::string& file, const std::string& name) {
  const DataEntry entry(file, name, value);
  BoardStory s;
  s.difficulty = entry.integer("difficulty", 0, 10000);
  s.goal = entry.integer("goal", 0, kMost);
  s.won = entry.flag("won");
  s.endYear = entry.integer("endYear", 1, kMost);
  // Accepts one figure more than the tolls may have entries.
  s.power = items<int>(entry, "power", kStoryPoints + 1,
                       [&](const json& v, const std::string& field) { return whole(entry, v, field, -kMost, kMost); });
  s.tolls = items<BoardStory::Toll>(entry, "tolls", kStoryPoints, [&](const json& v, const std::string& field) {
    // The shape is tested before indexing, because reading past the end of a constant JSON array
    // is undefined.
    if (!v.is_array() || v.size() != 2) entry.fail(field, "expected [year, amount], found " + v.dump());
    return BoardStory::Toll{whole(entry, v[0], field, 1, kMost), whole(entry, v[1], field, 0, kMost)};
  });
  s.pieces = items<BoardStory::Piece>(entry, "pieces", kStoryNames, [&](const json& v, const std::string& field) {
    // The inner entry extends the outer name, giving "board run 2 pieces[1]" for the second piece
    // of that run, so a warning tells which one is wrong.
    const DataEntry piece(file, name + " " + field, v);
    return BoardStory::Piece{piece.text("name"), piece.integer("gained", 0, kMost), piece.integer("power", -kMost, kMost)};
  });
  return s;
}

BattleStory BattleStoryFromJson(const json& value, const std::string& file, const std::string& name) {
  const DataEntry entry(file, name, value);
  BattleStory s;
  // The words are passed in the same order as the table used for writing, so that a story reads
  // back as it was saved.
  s.way = entry.member<BattleWay>("way", {kWays[0], kWays[1]});
  s.outcome = entry.member<BattleStory::Outcome>("outcome", {kOutcomes[0], kOutcomes[1], kOutcomes[2]});
  s.startingHealth = entry.integer("startingHealth", 0, 100000);
  s.rounds = items<BattleStory::Round>(entry, "rounds", kStoryPoints, [&](const json& v, const std::string& field) {
    if (!v.is_array() || v.size() != 3) entry.fail(field, "expected [result, gold, health], found " + v.dump());
    // The number is held to 0 to 2 before the cast, so a damaged file cannot put another value
    // into the enum.
    return BattleStory::Round{BattleStory::Result(whole(entry, v[0], field, 0, 2)), whole(entry, v[1], field, 0, kMost),
                              whole(entry, v[2], field, 0, 100000)};
  });
  s.strongest = items<BattleStory::Unit>(entry, "strongest", kStoryNames, [&](const json& v, const std::string& field) {
    const DataEntry unit(file, name + " " + field, v);
    return BattleStory::Unit{unit.text("name"), unit.integer("stars", 1, 3)};
  });
  return s;
}

}  // namespace services
