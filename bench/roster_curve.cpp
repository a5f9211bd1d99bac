// Whole auto-battler games played by a bot, headless at 60 Hz: for every
// round, the share of games that win it, with the army the bot had. Shows
// whether the enemy rosters form a curve a player can follow; on the Ladder,
// also the health left each round and how many runs are won.
//   roster_curve [--games N] [--rounds R] [--jobs J] [--seed S] [--bot strong|random]
//                [--ladder] [--health H] [--base B] [--wins W]
// --health, --base and --wins try other Ladder numbers than the game's own.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "auto_battler/enemy_roster_manager.h"
#include "auto_battler/ladder.h"
#include "bots/battle_bot.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/loop/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "scenes/builders.h"
#include "services/settings/game_settings.h"

namespace {

struct Options {
  int games = 32, rounds = 22, jobs = 8;
  unsigned seed = 1;
  bool random = false, ladder = false;
  int health = 0, base = 0, wins = 0;  // 0: the game's own
};

struct RoundResult {
  int round = 0, won = 0, level = 0, units = 0, stars = 0, health = 0;
};

struct Totals {
  int games = 0, wins = 0;
  long level = 0, units = 0, stars = 0, health = 0;
};

// How a game ended: 1 won, 0 lost, -1 neither within the rounds played.
struct Ending {
  int outcome = -1, round = 0, health = 0;
};

// One game; each round's result goes to `out` as an "r" line, its end as an "e" line.
void playGame(const Options& o, unsigned seed, FILE* out) {
  engine::Random::seed(seed);
  engine::RecordingAudio audio;
  engine::Engine eng(engine::EngineConfig{}, nullptr, nullptr, &audio);
  eng.scenes().setBuildList(Ormund::buildList());
  if (!eng.scenes().loadNow(eng.scenes().indexOf("AutoBattler"))) {
    std::fprintf(stderr, "roster_curve: the auto-battler cannot be built (its data?)\n");
    std::_Exit(1);
  }
  Ormund::Ladder* ladder = Ormund::Ladder::Find();
  if (ladder) {
    ladder->SetStartingHealth(o.health);
    ladder->SetLossBase(o.base);
    ladder->SetWinsAtTop(o.wins);
    ladder->Begin();
  }
  eng.stepFrames(2);
  battle_testing::BattleBot bot(eng);
  std::mt19937 choices(seed);
  Ending end;
  for (int round = 1; round <= o.rounds; ++round) {
    if (o.random)
      bot.prepareAtRandom(choices);
    else
      bot.prepare();
    const int units = bot.boardUnits(), stars = bot.boardStars();
    const int level = Ormund::ExperienceManager::Instance()->CurrentLevel();
    bool won = false;
    const bool ended = bot.fight(180.0, won);
    const int health = ladder ? ladder->Health() : 0;
    std::fprintf(out, "r %d %d %d %d %d %d\n", round, won ? 1 : 0, level, units, stars, health);
    end = {-1, round, health};
    if (ladder && ladder->Over()) {
      end.outcome = ladder->RunOutcome() == Ormund::Ladder::Outcome::Won ? 1 : 0;
      break;
    }
    if (!ended) break;  // a fight that never ends ends the game
  }
  if (ladder) std::fprintf(out, "e %d %d %d\n", end.outcome, end.round, end.health);
  std::fflush(out);
}

const char* value(int argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return argv[i + 1];
  return nullptr;
}
int option(int argc, char** argv, const char* name, int fallback) {
  const char* v = value(argc, argv, name);
  return v ? std::atoi(v) : fallback;
}
bool flag(int argc, char** argv, const char* name) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) return true;
  return false;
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

// A share with its 95 % interval (Wilson's), in percent.
std::string share(int part, int whole) {
  if (whole == 0) return "-";
  const double n = whole, p = part / n, z = 1.96;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  char text[96];
  std::snprintf(text, sizeof text, "%d / %d (%.1f %%, 95 %%: %.1f to %.1f %%)", part, whole, 100 * p,
                100 * std::max(0.0, centre - half), 100 * std::min(1.0, centre + half));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  o.games = option(argc, argv, "--games", o.games);
  o.rounds = option(argc, argv, "--rounds", flag(argc, argv, "--ladder") ? 60 : o.rounds);
  o.jobs = std::max(1, option(argc, argv, "--jobs", o.jobs));
  o.seed = static_cast<unsigned>(option(argc, argv, "--seed", static_cast<int>(o.seed)));
  const char* bot = value(argc, argv, "--bot");
  o.random = bot && std::strcmp(bot, "random") == 0;
  if (bot && !o.random && std::strcmp(bot, "strong") != 0) {
    std::fprintf(stderr, "roster_curve: --bot is strong or random, not %s\n", bot);
    return 2;
  }
  o.ladder = flag(argc, argv, "--ladder");
  o.health = option(argc, argv, "--health", 0);
  o.base = option(argc, argv, "--base", 0);
  o.wins = option(argc, argv, "--wins", 0);
  engine::Log::setSink([](engine::LogLevel, std::string_view) {});
  engine::Prefs::open("");
  services::Settings settings;
  settings.battleWay = o.ladder ? services::BattleWay::Ladder : services::BattleWay::Endless;
  services::GameSettings::apply(settings);

  // Games run in child processes, each writing its rounds into one pipe.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return 1;
  std::vector<pid_t> workers;
  for (int job = 0; job < o.jobs; ++job) {
    const pid_t pid = fork();
    if (pid == 0) {
      close(pipeEnds[0]);
      FILE* out = fdopen(pipeEnds[1], "w");
      for (int game = job; game < o.games; game += o.jobs) playGame(o, o.seed + static_cast<unsigned>(game), out);
      std::fclose(out);
      std::_Exit(0);
    }
    workers.push_back(pid);
  }
  close(pipeEnds[1]);
  std::vector<Totals> totals(static_cast<std::size_t>(o.rounds) + 1);
  std::vector<Ending> endings;
  FILE* in = fdopen(pipeEnds[0], "r");
  char kind = 0;
  while (std::fscanf(in, " %c", &kind) == 1) {
    if (kind == 'e') {
      Ending e;
      if (std::fscanf(in, "%d %d %d", &e.outcome, &e.round, &e.health) != 3) break;
      endings.push_back(e);
      continue;
    }
    RoundResult r;
    if (std::fscanf(in, "%d %d %d %d %d %d", &r.round, &r.won, &r.level, &r.units, &r.stars, &r.health) != 6) break;
    Totals& t = totals.at(static_cast<std::size_t>(r.round));
    ++t.games;
    t.wins += r.won;
    t.level += r.level;
    t.units += r.units;
    t.stars += r.stars;
    t.health += r.health;
  }
  std::fclose(in);
  for (pid_t pid : workers) waitpid(pid, nullptr, 0);

  // The roster names and the Ladder's own numbers come from the scene.
  engine::RecordingAudio audio;
  engine::Engine eng(engine::EngineConfig{}, nullptr, nullptr, &audio);
  eng.scenes().setBuildList(Ormund::buildList());
  eng.scenes().loadNow(eng.scenes().indexOf("AutoBattler"));

  std::printf("%d games by the %s bot, seeds %u to %u%s\n", o.games, o.random ? "random" : "strong", o.seed,
              o.seed + static_cast<unsigned>(o.games) - 1, o.ladder ? ", on the Ladder" : "");
  if (o.ladder) {
    const Ormund::Ladder& own = *Ormund::Ladder::Find();
    std::printf("health %d, a loss costs %d + the stars left standing, %d wins in a row over the last roster\n",
                o.health ? o.health : own.StartingHealth(), o.base ? o.base : own.LossBase(),
                o.wins ? o.wins : own.WinsAtTop());
  }
  std::printf("| Round | Roster: 1★ / 2★ / 3★ units | Won | Mean level | Mean units | Mean stars |%s\n",
              o.ladder ? " Mean health |" : "");
  std::printf("|---|---|---|---|---|---|%s\n", o.ladder ? "---|" : "");
  for (int round = 1; round <= o.rounds; ++round) {
    const Totals& t = totals.at(static_cast<std::size_t>(round));
    if (t.games == 0) continue;
    const double n = t.games;
    std::printf("| %d | %s | %d / %d (%.0f%%) | %.1f | %.1f | %.1f |", round, rosterSummary(round).c_str(), t.wins,
                t.games, 100.0 * t.wins / n, t.level / n, t.units / n, t.stars / n);
    if (o.ladder) std::printf(" %.1f |", t.health / n);
    std::printf("\n");
  }
  if (o.ladder) {
    int won = 0, lost = 0;
    long wonRounds = 0, lostRounds = 0, wonHealth = 0;
    for (const Ending& e : endings) {
      if (e.outcome == 1) ++won, wonRounds += e.round, wonHealth += e.health;
      if (e.outcome == 0) ++lost, lostRounds += e.round;
    }
    std::printf("\nLadders won: %s\n", share(won, static_cast<int>(endings.size())).c_str());
    if (won) std::printf("won in round %.1f on average, with %.1f health left\n", double(wonRounds) / won,
                         double(wonHealth) / won);
    if (lost) std::printf("lost in round %.1f on average\n", double(lostRounds) / lost);
    const int open = static_cast<int>(endings.size()) - won - lost;
    if (open) std::printf("%d not over after %d rounds\n", open, o.rounds);
  }
  return 0;
}
