/*
 * Picks a free neighbouring tile by its grid distance to the target, hands the unit to that tile
 * and glides there over later updates. The grid position changes on entering a tile, before the
 * glide ends, so distances are measured from the tile being walked to. Arrival triggers a new
 * target search, and a fully blocked unit asks for a delayed one. The last three tiles are
 * remembered to keep a unit from pacing back and forth.
 */
#include "auto_battler/units/movement.h"

#include <array>

#include "auto_battler/scene_lookup.h"
#include "auto_battler/chess_board_manager.h"
#include "engine/core/time.h"
#include "engine/platform/log.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/targeting.h"

namespace Ormund {

namespace {
constexpr float kArrivalDistance = 0.02f;
// ConvertGridPositionToTileId uses the same width as a literal 8, so the two must change together.
constexpr int kBoardSize = 8;
constexpr float kBlockedRetrySeconds = 0.5f;
}  // namespace

void Movement::awake() {
  _boardManagerScript = TakeSingleton<ChessBoardManager>();
  _targetingScript = getComponent<Targeting>();
  _pawnScript = getComponent<Pawn>();
  // The flag has to be set before awake, as the animator is looked up only here.
  if (usingAnimations) {
    _anim = getComponent<engine::Animator>();
    if (!_anim) engine::Log::error(gameObject().name() + " uses animations but has no animator attached.");
    if (_movementBoolString.empty())
      engine::Log::warning(gameObject().name() +
                           " has no movement bool parameter name: set it or turn animations off for this unit.");
  }
}

void Movement::update() {
  if (_moving) {
    engine::Transform& self = transform();
    const glm::vec3 position = self.position();
    // Checked before moving, so a unit that reaches its goal in one update counts as arrived in
    // the next.
    if (glm::distance(position, _desiredPosition) < kArrivalDistance) {
      _moving = false;
      _targetingScript->SearchForNewTarget();
    } else {
      const float step = engine::Time::deltaTime() * static_cast<float>(_pawnScript->MoveSpeed());
      const glm::vec3 toGoal = _desiredPosition - position;
      const float length = glm::length(toGoal);
      // The last step lands exactly on the goal instead of overshooting. With speed 3 and a frame
      // of 0.02 s the step is 0.06 units.
      self.setPosition(length <= step ? _desiredPosition : position + toGoal * (step / length));
    }
  }
  // Sent on every update, so the animation also falls back once the unit has arrived.
  if (usingAnimations) _anim->setBool(_movementBoolString, _moving);
}

void Movement::SetCurrentTileOutOfCombat(engine::Ref<ChessBoardTile> tile) {
  // The old tile is cleared only if it still lists this unit; another unit may already have been
  // put there.
  if (_currentTile && _currentTile->ActivePawn() == &gameObject()) _currentTile->ClearActivePawn();
  enterTile(tile);
}

void Movement::SetCurrentTileInCombat(engine::Ref<ChessBoardTile> tile) {
  // No such check here: in combat the old tile is taken to be this unit's own.
  if (_currentTile) _currentTile->ClearActivePawn();
  enterTile(tile);
}

void Movement::enterTile(engine::Ref<ChessBoardTile> tile) {
  // Shifted from the oldest on, or one tile would be copied through the whole history. With C
  // current and B, A before it, entering D leaves C, B, A as the previous tiles.
  _previousTile3 = _previousTile2;
  _previousTile2 = _previousTile;
  _previousTile = _currentTile;
  _currentTile = tile;
  _gridPosition = tile->GridPosition();
  _desiredPosition = tile->transform().position();
}

void Movement::MoveOneTileToTarget() {
  engine::Ref<ChessBoardTile> tile = GetNearestTileClosestToTarget();
  if (!tile) return;
  // The glide's goal is set only in enterTile, so this call has to come back through one of the
  // SetCurrentTile methods before _moving is raised.
  tile->ChangePawnInCombat(gameObject());
  _moving = true;
  RotatePawn(tile->transform());
}

engine::Ref<ChessBoardTile> Movement::GetNearestTileClosestToTarget() {
  // Without a target the result is empty and no retry is scheduled, unlike the blocked case at the
  // end.
  if (!_targetingScript->Target()) return {};
  const glm::vec2 targetGrid = _targetingScript->TargetsMovementScript()->GridPosition();
  const auto& tiles = _boardManagerScript->ChessBoardTiles();
  const int cx = static_cast<int>(_gridPosition.x);
  const int cy = static_cast<int>(_gridPosition.y);

  // At most the unit's own tile and its eight neighbours, sorted by distance
  // with ties kept in scan order.
  std::array<TileMovementData, 9> candidates;
  std::size_t count = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = cx + dx;
      const int y = cy + dy;
      // Drops neighbours off the board; a unit at (0, 0) keeps four candidates.
      if (x < 0 || x >= kBoardSize || y < 0 || y >= kBoardSize) continue;
      TileMovementData data;
      data.tile = tiles.at(static_cast<std::size_t>(ConvertGridPositionToTileId(glm::vec2(x, y))));
      const glm::vec2 apart = targetGrid - data.tile->GridPosition();
      // The square orders tiles just as the distance would, without a root. For a target at (5,
      // 4), tile (4, 4) scores 1 and (4, 3) scores 2.
      data.distance = glm::dot(apart, apart);
      std::size_t at = count;
      // Insertion step: larger distances move up one slot. The strict comparison is what keeps
      // ties in scan order.
      while (at > 0 && candidates[at - 1].distance > data.distance) {
        candidates[at] = candidates[at - 1];
        --at;
      }
      candidates[at] = data;
      ++count;
    }
  }

  // The history bars tiles only once all three entries are filled, so a unit may step back during
  // its first moves.
  const bool historyFull = _previousTile && _previousTile2 && _previousTile3;
  for (std::size_t i = 0; i < count; ++i) {
    const engine::Ref<ChessBoardTile>& tile = candidates[i].tile;
    if (historyFull && (tile == _previousTile || tile == _previousTile2 || tile == _previousTile3)) continue;
    // The first free tile wins, even if it lies farther from the target than the unit's present
    // one.
    if (!tile->ActivePawn()) return tile;
  }
  _targetingScript->DelayedSearchForNewTarget(kBlockedRetrySeconds);
  return {};
}

std::int32_t Movement::ConvertGridPositionToTileId(glm::vec2 position) {
  // Rows of eight tiles: (3, 2) becomes 3 + 2 * 8 = 19.
  return static_cast<std::int32_t>(position.x + position.y * 8.0f);
}

void Movement::RotatePawn(const engine::Transform& target) { transform().lookAt(target.position()); }

// The current tile is kept, so three more tile changes pass before the history bars anything
// again.
void Movement::ResetPreviousTiles() {
  _previousTile.reset();
  _previousTile2.reset();
  _previousTile3.reset();
}

}  // namespace Ormund
