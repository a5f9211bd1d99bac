// Whole auto-battler games played by the strong bot, headless at 60 Hz: for
// every round, the share of games that win it, with the army the bot had.
// Shows whether the enemy rosters form a curve a player can follow.
//   roster_curve [--games N] [--rounds R] [--jobs J] [--seed S]
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "auto_battler/enemy_roster_manager.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/core/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "scenes/builders.h"
#include "bots/battle_bot.h"

namespace {

struct RoundResult {
  int round = 0, won = 0, level = 0, units = 0, stars = 0;
};

struct Totals {
  int games = 0, wins = 0;
  long level = 0, units = 0, stars = 0;
};

// One game of `rounds` rounds; each round's result goes to `out` as a line.
void playGame(unsigned seed, int rounds, FILE* out) {
  engine::Random::seed(seed);
  engine::RecordingAudio audio;
  engine::Engine eng(engine::EngineConfig{}, nullptr, nullptr, &audio);
  eng.scenes().setBuildList(Ormund::buildList());
  eng.scenes().loadNow(eng.scenes().indexOf("AutoBattler"));
  eng.stepFrames(2);
  battle_testing::BattleBot bot(eng);
  for (int round = 1; round <= rounds; ++round) {
    bot.prepare();
    const int units = bot.boardUnits(), stars = bot.boardStars();
    const int level = Ormund::ExperienceManager::Instance()->CurrentLevel();
    bool won = false;
    const bool ended = bot.fight(180.0, won);
    std::fprintf(out, "%d %d %d %d %d\n", round, won ? 1 : 0, level, units, stars);
    if (!ended) break;  // a fight that never ends ends the game
  }
  std::fflush(out);
}

int option(int argc, char** argv, const char* name, int fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return std::atoi(argv[i + 1]);
  return fallback;
}

// The enemy army a round fights, as counts of one-, two- and three-star units.
std::string rosterSummary(int round) {
  const auto& rosters = Ormund::EnemyRosterManager::Instance()->Rosters();
  const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(round - 1), rosters.size() - 1);
  int stars[3] = {0, 0, 0};
  for (const auto& entry : rosters.at(index)->roster)
    if (entry) ++stars[static_cast<int>(entry->starRating)];
  return std::to_string(index + 1) + ": " + std::to_string(stars[0]) + " / " + std::to_string(stars[1]) + " / " +
         std::to_string(stars[2]);
}

}  // namespace

int main(int argc, char** argv) {
  const int games = option(argc, argv, "--games", 32);
  const int rounds = option(argc, argv, "--rounds", 22);
  const int jobs = std::max(1, option(argc, argv, "--jobs", 8));
  const unsigned seed = static_cast<unsigned>(option(argc, argv, "--seed", 1));
  engine::Log::setSink([](engine::LogLevel, std::string_view) {});
  engine::Prefs::open("");

  // Games run in child processes, each writing its rounds into one pipe.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return 1;
  std::vector<pid_t> workers;
  for (int job = 0; job < jobs; ++job) {
    const pid_t pid = fork();
    if (pid == 0) {
      close(pipeEnds[0]);
      FILE* out = fdopen(pipeEnds[1], "w");
      for (int game = job; game < games; game += jobs) playGame(seed + static_cast<unsigned>(game), rounds, out);
      std::fclose(out);
      std::_Exit(0);
    }
    workers.push_back(pid);
  }
  close(pipeEnds[1]);
  std::vector<Totals> totals(static_cast<std::size_t>(rounds) + 1);
  FILE* in = fdopen(pipeEnds[0], "r");
  RoundResult r;
  while (std::fscanf(in, "%d %d %d %d %d", &r.round, &r.won, &r.level, &r.units, &r.stars) == 5) {
    Totals& t = totals.at(static_cast<std::size_t>(r.round));
    ++t.games;
    t.wins += r.won;
    t.level += r.level;
    t.units += r.units;
    t.stars += r.stars;
  }
  std::fclose(in);
  for (pid_t pid : workers) waitpid(pid, nullptr, 0);

  // The roster names come from the scene's own data.
  engine::RecordingAudio audio;
  engine::Engine eng(engine::EngineConfig{}, nullptr, nullptr, &audio);
  eng.scenes().setBuildList(Ormund::buildList());
  eng.scenes().loadNow(eng.scenes().indexOf("AutoBattler"));

  std::printf("%d games by the strong bot, seeds %u to %u\n", games, seed, seed + static_cast<unsigned>(games) - 1);
  std::printf("| Round | Roster: 1★ / 2★ / 3★ units | Won | Mean level | Mean units | Mean stars |\n|---|---|---|---|---|---|\n");
  for (int round = 1; round <= rounds; ++round) {
    const Totals& t = totals.at(static_cast<std::size_t>(round));
    if (t.games == 0) continue;
    const double n = t.games;
    std::printf("| %d | %s | %d / %d (%.0f%%) | %.1f | %.1f | %.1f |\n", round, rosterSummary(round).c_str(), t.wins,
                t.games, 100.0 * t.wins / n, t.level / n, t.units / n, t.stars / n);
  }
  return 0;
}
