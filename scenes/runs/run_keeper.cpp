#include "scenes/runs/run_keeper.h"

#include <chrono>
#include <filesystem>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs_file.h"
#include "engine/platform/random.h"
#include "scenes/overlay/game_overlay.h"
#include "scenes/runs/runs.h"
#include "services/settings/daily_records.h"

namespace Ormund {

namespace {

// Moves are written this long after the last write at most; a run that only
// plays on (a fight) is written this often. Seconds of the wall clock: a run
// played faster than real time (a script, a test) need not be written as often.
constexpr double kMoveDelay = 0.5;
constexpr double kPlayDelay = 10.0;

engine::RunLog& log() { return engine::Engine::current().runs(); }
double clock() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A record that cannot be written is told once for each reason: the game plays
// on, and the progress beside it tells the player of a folder that fails.
void write(const std::string& path, const std::string& bytes) {
  if (path.empty()) return;
  const std::string folder = std::filesystem::path(path).parent_path().string();
  engine::PrefsProblem problem;
  if ((!folder.empty() && !engine::makePrefsFolder(folder, problem)) || !engine::replacePrefsFile(path, bytes, problem)) {
    static std::string told;
    if (problem.text() != told) engine::Log::warning("the run in play cannot be kept: " + problem.text());
    told = problem.text();
  }
}

}  // namespace

RunKeeper* RunKeeper::find() {
  engine::World* world = engine::World::currentOrNull();
  return world ? world->findObjectOfType<RunKeeper>() : nullptr;
}

RunKeeper& BuildRunKeeper(const std::string& game, std::function<void(const engine::Move&)> taker) {
  auto& keeper = engine::World::current().createObject("Run").addComponent<RunKeeper>();
  keeper.game = game;
  keeper.taker = std::move(taker);
  keeper.begin();
  return keeper;
}

void RunKeeper::begin() {
  runs::setOfferedRun("");  // this is the run in play now
  engine::RunLog& runs = log();
  runs.taker = taker;
  runs::NextRun next = runs::takeNext(game);
  using Kind = runs::NextRun::Kind;
  if (next.kind == Kind::Continue || next.kind == Kind::Watch) {
    own_ = next.kind == Kind::Continue;
    played_ = true;
    runs.play(std::move(next.record), own_ ? 0 : next.speed, !own_);
  } else {
    engine::RunRecord fresh;
    fresh.build = runs::buildName();
    fresh.rules = runs::rulesIdentity(game);
    fresh.game = game;
    fresh.seed = next.kind == Kind::Daily ? runs::dailySeed(next.day, game) : engine::Random::bits();
    runs.begin(std::move(fresh));
    if (next.kind == Kind::Daily) {
      runs.setting("daily", next.day);
      services::DailyRecords::played(game, next.day);
    }
  }
  savedRevision_ = runs.revision();
}

void RunKeeper::update() {
  engine::RunLog& runs = log();
  if (runs.playing()) return;  // nothing new to keep
  if (played_) {
    played_ = false;
    // Where the record ends (where the player left, where the run was shared): the game waits.
    if (GameOverlay* overlay = GameOverlay::find()) overlay->openPause();
  }
  // A run just won or lost is written at once: it must not be offered again.
  const double since = clock() - savedAt_;
  if ((runs.revision() != savedRevision_ && since >= kMoveDelay) || (runs.steps() != savedSteps_ && since >= kPlayDelay) ||
      underway() != savedUnderway_)
    save(false);
}

void RunKeeper::saveNow() { save(false); }

void RunKeeper::onApplicationQuit() { save(false); }

// Gone without quitting: the player left the run (and was asked first).
void RunKeeper::onDestroy() {
  if (!engine::Application::isQuitting()) save(true);
  log().clear();
  log().taker = {};
}

bool RunKeeper::underway() {
  if (!overlay_) overlay_ = GameOverlay::find();
  if (!overlay_) return true;
  // The summary only leads out of the run: a game closed on it has nothing to continue.
  if (overlay_->dialog() == GameOverlay::Dialog::Summary) return false;
  return !overlay_->runUnderway || overlay_->runUnderway();
}

void RunKeeper::save(bool leftBehind) {
  engine::RunLog& runs = log();
  if (!runs.active() || runs.playing()) return;
  savedRevision_ = runs.revision();
  savedSteps_ = runs.steps();
  savedAt_ = clock();
  savedUnderway_ = underway();
  engine::RunRecord record = runs.record();
  record.over = leftBehind || !savedUnderway_;
  const std::string bytes = engine::encodeRecord(record);
  if (own_) write(runs::inPlayPath(), bytes);
  write(runs::recordFile(), bytes);
}

void RunKeeper::writeState(nlohmann::json& state) const {
  const engine::RunLog& runs = engine::Engine::current().runs();
  const engine::RunRecord& record = runs.record();
  const std::int64_t* day = record.setting("daily");
  state["run"] = {{"seed", std::to_string(record.seed)},
                  {"steps", runs.steps()},
                  {"moves", record.moves.size()},
                  {"replaying", runs.playing()},
                  {"daily", day ? nlohmann::json(*day) : nlohmann::json(nullptr)}};
}

}  // namespace Ormund
