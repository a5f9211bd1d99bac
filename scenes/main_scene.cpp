#include "board_game/board_data.h"
#include "board_game/board_moves.h"
#include "scenes/runs/run_keeper.h"
#include "scenes/runs/runs.h"
#include "scenes/builders.h"
#include "scenes/main/main_parts.h"

namespace Ormund {

// The artifact board game: a candle-lit table with the board, the urn, the
// wooden box of preparation slots, the bell, the draw machine and the enemy.
void buildMainScene() {
  // Both files are read first, so a bad one refuses the scene before anything exists.
  std::vector<PieceKind> kinds = LoadPieceKinds();
  std::vector<Level_Info> tiers = LoadLevelTiers();

  using namespace main_scene;
  BuildRunKeeper(runs::kBoardGame, takeBoardMove);
  engine::Camera& camera = BuildCameraRig();
  BuildTable();
  BuildSounds();
  engine::GameObject& power = BuildPowerNumber();
  BuildEffects(power.transform());
  auto templates = BuildPieceTemplates(kinds);
  BuildBoard();
  BuildUrn();
  BuildDrawMachine();
  BuildEnemy();
  BuildBell();
  BuildInterface(camera, *power.getComponent<engine::TextMesh>(), tiers);
  BuildGame(templates);
  BuildFraming(camera);
  BuildAutomation();
  BuildOverlayAndRecords();
}

void prepareMainScene() { main_scene::PrepareSounds(); }

}  // namespace Ormund
