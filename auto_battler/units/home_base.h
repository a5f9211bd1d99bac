/*
 * Keeps a single tile reference that each SetHomeBase call overwrites, so SendToHomeBase goes to
 * the latest one.
 */
#pragma once
// Remembers the tile a unit was last placed on outside combat.
#include "engine/core/component.h"

namespace Ormund {

class ChessBoardTile;
class Movement;

class HomeBase : public engine::Component {
  ENGINE_COMPONENT(HomeBase)
 public:
  void awake() override;
  virtual void SetHomeBase(engine::Ref<ChessBoardTile> tileScript);
  virtual void SendToHomeBase();

  // Covers both Ref members; extend it along with the fields.
  void visitRefs(engine::RefVisitor& v) override { v(_tileScript)(_movementScript); }

  const engine::Ref<ChessBoardTile>& TileScript() const { return _tileScript; }
  const engine::Ref<Movement>& MovementScript() const { return _movementScript; }

 private:
  // Null until SetHomeBase is first called.
  engine::Ref<ChessBoardTile> _tileScript;
  engine::Ref<Movement> _movementScript;
};

}  // namespace Ormund
