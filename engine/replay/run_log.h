#pragma once
// The run in play, kept as a `RunRecord`: the player's moves are taken at the
// start of the next game step and recorded with that step, so that playing
// the record back (the same seed, settings and moves at the same steps) gives
// the same run at any frame rate, speed or screen. A record can be played
// instead of the player: within one frame, unseen and unheard (catching up a
// run to continue it, or a replay as fast as it goes), or at a pace to be
// watched; at its end the player takes over.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/replay/run_record.h"

namespace engine {

class RunLog {
 public:
  RunLog();
  ~RunLog();
  RunLog(const RunLog&) = delete;
  RunLog& operator=(const RunLog&) = delete;
  // The engine's.
  static RunLog& current();
  static RunLog* currentOrNull();

  // A live run begins with `fresh`'s program, rules, game and seed; the game
  // generator is seeded with it.
  void begin(RunRecord fresh);
  // `record` is played instead of the player, `speed` game steps for every one
  // at the game's own pace, or all within one frame at speed 0. A watched run
  // goes on as the watcher's, but never counts as the player's own.
  void play(RunRecord record, int speed, bool watched);
  // No run any more: its scene is gone.
  void clear();

  // A setting that changes the game, fixed for the run: the value recorded
  // (in a replay, or once read), else `live`, which is then recorded.
  std::int64_t setting(const std::string& name, std::int64_t live);
  // Won, lost or given up (or not begun): nothing to continue.
  void setOver(bool over);

  // The player's move, carried out at the start of the next game step by
  // `taker`. False, and nothing done, while a record is being played.
  bool make(const Move& move);
  std::function<void(const Move&)> taker;

  bool active() const { return active_; }
  bool playing() const { return playing_; }
  bool catchingUp() const { return playing_ && speed_ == 0; }
  // Game steps for every one at the game's own pace.
  int speed() const { return playing_ && speed_ > 0 ? speed_ : 1; }
  // The player's own records and progress change only in a run of theirs,
  // live (or where no run is kept at all).
  bool counts() const { return !active_ || (!playing_ && !watched_); }
  const RunRecord& record() const { return record_; }
  // Game steps of the run played so far.
  std::uint64_t steps() const { return done_; }
  // Grows with every change a saved copy should have (not with steps alone).
  std::uint64_t revision() const { return revision_; }
  // Grows with every move the player tried while a record was playing.
  std::uint64_t refused() const { return refused_; }

  // Called by the engine at the start of every game step.
  void beforeStep();

 private:
  void take(const Move& move);
  void stopWhenPlayedOut();
  void seed() const;

  RunRecord record_;
  std::deque<Move> pending_;
  std::size_t next_ = 0;    // the next recorded move to play
  std::uint64_t done_ = 0;  // steps played
  std::uint64_t revision_ = 0;
  std::uint64_t refused_ = 0;
  int speed_ = 1;
  bool active_ = false;
  bool playing_ = false;
  bool watched_ = false;
};

}  // namespace engine
