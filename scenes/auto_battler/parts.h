#pragma once
// The pieces of the auto-battler's scene, built in waking order by buildAutoBattlerScene.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/game_object.h"
#include "engine/platform/resources.h"
#include "scenes/auto_battler/battle_data.h"

namespace Ormund {
class UserInterfaceManager;
class PrefabDatabase;
class StatsPanel;
class GameManager;
class BattleFeedback;
class Ladder;
}  // namespace Ormund

namespace Ormund::battle_scene {

// The floating numbers of the scene.
inline constexpr const char* kGoldNumbers = "gold";
inline constexpr const char* kDamageNumbers = "damage";

// 30 canvas units are 24 pixels (12 dp) on a 720 x 1280 phone.
inline constexpr float kReadableOnTall = 30.0f;
// A shop card, and the taller one of a tall phone, which holds its texts at that size.
inline constexpr glm::vec2 kCard{164.0f, 104.0f};
inline constexpr glm::vec2 kTallCard{164.0f, 232.0f};

// Authored layout of the board, in world units.
struct Layout {
  static constexpr glm::vec3 kBoardOrigin{-17.5f, 0.0f, 0.0f};
  static constexpr glm::vec3 kBenchOrigin{-17.5f, 0.0f, -8.0f};
  static constexpr glm::vec3 kCameraPosition{0.0f, 48.0f, -36.0f};
  static constexpr glm::vec3 kCameraTarget{0.0f, 0.0f, 7.0f};
  // A phone looks down steeply from afar, so the board fills its width and
  // the far rows shrink little: eight columns leave at most 90 px a tile.
  static constexpr glm::vec3 kTallCameraPosition{0.0f, 147.0f, -35.8f};
  static constexpr glm::vec3 kTallCameraTarget{0.0f, 0.0f, 8.7f};
  static constexpr float kTallHorizontalFov = 15.6f;
  static constexpr float kTileSize = 4.7f;
  // Short of the board's first row, which starts 5.5 units in front of the bench.
  static constexpr float kBenchTouchDepth = 8.0f;
};

// The interface objects other parts of the scene point at.
struct Interface {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::GameObject> startButton;
  engine::Ref<engine::GameObject> rerollButton;
  engine::Ref<engine::GameObject> buyExperienceButton;
  engine::Ref<engine::GameObject> shopButton;
};

void BuildCameraAndLight();
void BuildBoardRoots(engine::Transform*& board, engine::Transform*& bench);
engine::Ref<engine::GameObject> BuildTileTemplate(const std::string& name, int kind, glm::vec4 color);
void BuildUnitTemplates(const std::vector<UnitKind>& kinds);
void BuildHealthBars(PrefabDatabase& database);
// Sounds, music and the hub the game reports its moments to.
BattleFeedback& BuildFeedback();
// Makes the sounds the feedback plays; any thread.
void PrepareSounds();
// Creates the canvas and every panel, and sets the interface manager's references.
Interface BuildInterface(UserInterfaceManager& manager, StatsPanel& stats);
void WireControls(const Interface& ui, GameManager& game, UserInterfaceManager& manager);
// Moves the controls and panels for a tall phone screen and back.
void BuildScreenShapes(const Interface& ui, UserInterfaceManager& manager);
// The Ladder's health and what each round did to the climb; after the screen shapes.
void BuildLadderLook(const Interface& ui, Ladder& ladder, UserInterfaceManager& manager);
// The pause menu, the settings, the help, the records and the fight speed.
// Refused actions told on screen, unaffordable controls dimmed.
void BuildOverlayAndRecords(const Interface& built, GameManager& game, UserInterfaceManager& ui);

// Sprites drawn in code.
// A flat round icon of one colour, as a sprite.
engine::SpritePtr DiscSprite(const std::string& name, glm::vec4 color, bool ring);
// A plain rectangle of one colour, as a sprite an image can tint.
engine::SpritePtr SolidSprite(const std::string& name, glm::vec4 color);

}  // namespace Ormund::battle_scene
