/*
 * Keeps a text component filled with the summary of one game's records. The label reads the
 * summary when it wakes, when it is enabled and when the records report a change, each time
 * through refresh.
 */
#include "scenes/overlay/records_label.h"

#include "engine/core/game_object.h"
#include "scenes/overlay/overlay_kit.h"
#include "services/settings/records.h"

namespace Ormund {

void RecordsLabel::awake() {
  refresh();
  listener_ = services::Records::addListener([this] { refresh(); });
}

// The listener registered in awake captures this label, so it must be gone before the label is.
void RecordsLabel::onDestroy() { services::Records::removeListener(listener_); }

void RecordsLabel::refresh() {
  auto* text = getComponent<engine::Text>();
  // Without a text on the same object there is nothing to fill.
  if (!text) return;
  switch (game) {
    case Game::Board:
      text->text = services::Records::boardSummary();
      break;
    case Game::Battle:
      text->text = services::Records::battleSummary();
      break;
    case Game::Ladder:
      text->text = services::Records::ladderSummary();
      break;
  }
}

RecordsLabel& AddRecordsLabel(engine::Transform& parent, RecordsLabel::Game game, glm::vec2 position, glm::vec2 size,
                              float fontSize) {
  engine::Text& text = overlay::Caption("Records", parent, position, size, "", fontSize, Rgb(0xe8d5b0));
  auto& label = text.gameObject().addComponent<RecordsLabel>();
  label.game = game;
  return label;
}

}  // namespace Ormund
