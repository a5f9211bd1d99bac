#pragma once
// Runs the board game: sets up a run, keeps the draw pile, the preparation
// area and the board, draws pieces, holds the selection and runs the year
// that the bell ends. Keeps the difficulty between launches.
#include <string>
#include <vector>

#include "board_game/checkerboard.h"
#include "services/singleton/singleton.h"
#include "engine/core/routine.h"

namespace Ormund {

enum class GameState { None = 0, SelectedChess = 1, Settlement = 2 };
enum class PrepareGridState { Empty = 0, NotEmpty = 1 };

struct PrepareGrid {
  PrepareGridState state = PrepareGridState::Empty;
  engine::Ref<engine::Transform> position_Transform;
  void visitRefs(engine::RefVisitor& v) { v(position_Transform); }
};

class GameMgr : public Singleton<GameMgr> {
  ENGINE_COMPONENT(GameMgr)
 public:
  static constexpr const char* kDifficultyKey = "difficulty_key";
  // Keeps the goal (3300 + 500 per difficulty) far inside an int.
  static constexpr int kMaxDifficulty = 10000;

  GameState state = GameState::None;
  std::vector<engine::Ref<engine::GameObject>> AllChessPrefab;
  ChessList AllDrawChessPile;
  ChessList AllPrepareChess;
  ChessList AllOnTheChessboardChess;
  std::vector<PrepareGrid> AllPrepareGrid;
  engine::Ref<engine::Transform> StartPoint;
  engine::Ref<engine::Transform> SecondPoint;
  engine::Ref<ChessCtr> SelectChess;
  int NumberrRound = 1;
  int difficulty = 0;
  bool IsWin = false;
  int AttackRound = 5;
  // Counts Init: what follows a run (its story) knows a new one from it.
  int RunsStarted = 0;

  void awake() override;
  void start() override;
  void onDestroy() override;

  void Init();
  void initAllPrepareGrid();
  void Delect(ChessList& Allchess);
  void Delect(ChessCtr& chess);
  void Btn_Click();
  engine::Routine Btn_Click_IE();
  engine::Routine settlement_IE();
  void DrawChess(int Count);
  engine::Routine DrawChess_IE(int Count);
  void SelectChess_Method(ChessCtr& Target_ChessCtr);
  ChessList GetChessInRange(NodeCtr& node, int range, bool xEqual, bool yEqual) const;
  // The index of the first free slot, or -1 (logged) when the area is full.
  int FindEmptyPrepareGrid() const;
  int GetAllHp() const;
  // A won run: the new difficulty is stored at once, as a killed app never reaches onDestroy.
  void RaiseDifficulty();
  // A run is won once the player's power is above this.
  int VictoryPower() const { return 3300 + 500 * difficulty; }

  void visitRefs(engine::RefVisitor& v) override {
    v(AllChessPrefab)(AllDrawChessPile)(AllPrepareChess)(AllOnTheChessboardChess)(StartPoint)(SecondPoint)(SelectChess);
    for (auto& grid : AllPrepareGrid) v(grid);
  }

 private:
  // A blow, a year or a flight of the last run must not land in the new one.
  void StopPreviousRun();

  // Set once the stored difficulty has been read, so that a manager destroyed
  // unread does not overwrite the stored value with 0.
  bool difficultyRead_ = false;
};

}  // namespace Ormund
