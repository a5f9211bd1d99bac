/*
 * Live moves wait in a queue until beforeStep() stamps them with the steps done so far and passes
 * them to `taker`; during playback the same function feeds `taker` from the record instead.
 * begin() and play() both reset through clear() and then reseed, so a replay draws from the same
 * start as the live run.
 */
#include "engine/replay/run_log.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "engine/platform/random.h"

namespace engine {

namespace {
RunLog* currentLog = nullptr;
}

RunLog::RunLog() { currentLog = this; }
RunLog::~RunLog() {
  if (currentLog == this) currentLog = nullptr;
}
RunLog& RunLog::current() { return *currentLog; }
RunLog* RunLog::currentOrNull() { return currentLog; }

void RunLog::begin(RunRecord fresh) {
  clear();
  record_ = std::move(fresh);
  record_.moves.clear();
  record_.settings.clear();
  record_.steps = 0;
  active_ = true;
  seed();
  ++revision_;
}

// What only looks is seeded too, so that a replay shows the run as it was seen.
void RunLog::seed() const {
  Random::seed(record_.seed);
  LookRandom::seed(hashBytes("looks", record_.seed));
}

void RunLog::play(RunRecord record, int speed, bool watched) {
  clear();
  record_ = std::move(record);
  active_ = playing_ = true;
  watched_ = watched;
  speed_ = std::clamp(speed, 0, 64);
  seed();
  ++revision_;
  stopWhenPlayedOut();
}

void RunLog::stopWhenPlayedOut() {
  // Both the steps and the moves must be used up. A record with neither ends at once, inside
  // play().
  if (!playing_ || done_ < record_.steps || next_ < record_.moves.size()) return;
  playing_ = false;
  ++revision_;
}

void RunLog::clear() {
  record_ = RunRecord{};
  pending_.clear();
  next_ = 0;
  done_ = 0;
  active_ = playing_ = watched_ = false;
  ++revision_;
}

std::int64_t RunLog::setting(const std::string& name, std::int64_t live) {
  if (!active_) return live;
  if (const std::int64_t* recorded = record_.setting(name)) return *recorded;
  // The first read fixes the value: later calls in this run return it even if `live` has changed
  // since.
  record_.settings.emplace_back(name, live);
  ++revision_;
  return live;
}

void RunLog::setOver(bool over) {
  if (!active_ || playing_ || record_.over == over) return;
  record_.over = over;
  ++revision_;
}

bool RunLog::make(const Move& move) {
  if (playing_) {
    ++refused_;
    return false;
  }
  pending_.push_back(move);
  return true;
}

void RunLog::take(const Move& move) {
  if (taker)
    taker(move);
  else
    Log::warning("a move of kind " + std::to_string(move.kind) + " found no game to take it");
}

void RunLog::beforeStep() {
  if (playing_) {
    // A move stamped 5 is taken when five steps are done, so at the start of the sixth, as it was
    // live.
    const auto& moves = record_.moves;
    while (next_ < moves.size() && moves[next_].step <= done_) take(moves[next_++].move);
  } else {
    // Each move is popped before it is taken, so a move that `taker` makes in turn joins the queue
    // and is still taken in this step.
    while (!pending_.empty()) {
      const Move move = pending_.front();
      pending_.pop_front();
      if (active_) {
        record_.moves.push_back({done_, move});
        ++revision_;
      }
      take(move);
    }
  }
  ++done_;
  if (active_ && !playing_) record_.steps = done_;
  // Played out: from the next step on the player plays.
  stopWhenPlayedOut();
}

}  // namespace engine
