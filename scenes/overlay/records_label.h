#pragma once
// A text that shows one game's records and follows them as they change.
#include "engine/ui/graphic.h"

namespace Ormund {

class RecordsLabel : public engine::Component {
  ENGINE_COMPONENT(RecordsLabel)
 public:
  enum class Game { Board, Battle, Ladder } game = Game::Board;

  void awake() override;
  void onEnable() override { refresh(); }
  void onDestroy() override;

 private:
  void refresh();
  int listener_ = 0;
};

// Places a records line under `parent` (the start screen's control or an end panel).
RecordsLabel& AddRecordsLabel(engine::Transform& parent, RecordsLabel::Game game, glm::vec2 position, glm::vec2 size,
                              float fontSize);

}  // namespace Ormund
