/*
 * Fills the start screen's run controls and starts the runs they stand for. On waking, each
 * control reads what is saved and writes its labels. A press leaves a NextRun with setNext and
 * then opens the game, where RunKeeper takes it up.
 */
#include "scenes/runs/run_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/loop/engine.h"
#include "scenes/runs/runs.h"
#include "services/settings/daily_records.h"

namespace Ormund {

namespace {

bool board(const std::string& game) { return game == runs::kBoardGame; }

int minutesOf(const engine::RunRecord& record) {
  // Rounds to the nearest minute, so a run of 0.4 minutes gives 0 and is labelled as just begun.
  return static_cast<int>(std::lround(static_cast<double>(record.steps) * engine::kGameStep / 60.0));
}

}  // namespace

void ContinueRun::awake() {
  const runs::SavedRun saved = runs::readSavedRun();
  // An empty name withdraws an earlier offer when there is nothing to continue.
  runs::setOfferedRun(saved.offered ? saved.record.game : "");
  if (control) control->setActive(saved.offered);
  if (refusal) {
    refusal->gameObject().setActive(!saved.refusal.empty());
    refusal->text = "The run left in play could not be continued: " + saved.refusal + ".";
  }
  // record_ stays empty from here, which makes press do nothing.
  if (!saved.offered) return;
  record_ = saved.record;
  const int minutes = minutesOf(record_);
  const std::string n = std::to_string(minutes);
  if (title) title->text = board(record_.game) ? "继续对局" : "Continue your run";
  if (!detail) return;
  if (board(record_.game))
    detail->text = minutes ? "法器棋盘 · 已玩" + n + "分钟" : "法器棋盘 · 刚开始";
  else
    detail->text = minutes ? "Auto-Battler · " + n + " min played" : "Auto-Battler · just begun";
}

void ContinueRun::press() {
  if (record_.game.empty()) return;
  runs::NextRun next;
  next.kind = runs::NextRun::Kind::Continue;
  next.record = record_;
  // Must come before open, since the opened game's RunKeeper asks for the next run as it begins.
  runs::setNext(std::move(next));
  if (open) open(record_.game);
}

void DailyChallenge::awake() {
  const services::DailyRecord r = services::DailyRecords::of(game, runs::today());
  if (!line) return;
  const std::string best = std::to_string(r.best), streak = std::to_string(r.streak);
  // The best shows only if today was played, the streak only above zero: best 7 and streak 3 give
  // "Best: round 7 · 3 days".
  if (board(game))
    line->text = (r.playedToday ? "最佳 " + best : std::string("今日未战")) + (r.streak ? " · 连续" + streak + "天" : "");
  else
    line->text = (r.playedToday ? "Best: round " + best : std::string("Not played today")) +
                 (r.streak ? " · " + streak + " days" : "");
}

void DailyChallenge::press() {
  runs::NextRun next;
  next.kind = runs::NextRun::Kind::Daily;
  // The day is read at the press, and RunKeeper derives the seed from it.
  next.day = runs::today();
  runs::setNext(std::move(next));
  if (open) open(game);
}

}  // namespace Ormund
