#pragma once
// Builds the overlay every scene carries (see GameOverlay).
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "scenes/overlay/help_steps.h"
#include "services/settings/game_settings.h"

namespace Ormund {

class GameOverlay;

struct OverlayPlan {
  bool inGame = true;
  services::Language ownLanguage = services::Language::English;
  std::function<bool()> runUnderway;
  // Corner of the pause button (or, on the start screen, the settings
  // button) on a wide and on a tall screen, and its offset from there.
  glm::vec2 wideAnchor{1.0f, 0.0f}, wideOffset{-70.0f, 70.0f};
  glm::vec2 tallAnchor{1.0f, 0.0f}, tallOffset{-70.0f, 70.0f};
  // Where the help sits: a column beside the table on a wide screen, a band
  // across a tall one.
  glm::vec2 helpWideAnchor{0.0f, 0.5f}, helpWideOffset{200.0f, 0.0f};
  glm::vec2 helpTallAnchor{0.5f, 0.0f}, helpTallOffset{0.0f, 140.0f};
  // Rows of the settings that concern this scene; the others are left out.
  bool fightSpeedRow = true;
  bool askBeforeYearRow = false;
  std::vector<HelpSteps::Step> help;
  std::string helpSeenKey;
  std::function<bool()> helpReady;
};

GameOverlay& BuildOverlay(const OverlayPlan& plan);

}  // namespace Ormund
