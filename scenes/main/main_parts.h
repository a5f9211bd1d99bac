#pragma once
// The pieces of the board game's scene, built in waking order by buildMainScene.
#include <array>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "board_game/board_data.h"
#include "engine/core/game_object.h"
#include "engine/platform/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/render/visuals.h"
#include "scenes/colour.h"
#include "scenes/shapes.h"

namespace Ormund {
class AspectLayout;
}

namespace Ormund::main_scene {

// Authored layout of the table, in world units.
struct Layout {
  // The camera looks down steeply through a long lens, so that the far rows
  // of a board keep nearly the size of the near ones; its place is fitted to
  // the table's contents on every screen (the lens spans the shorter side).
  static constexpr float kPitch = 70.0f;
  static constexpr float kFov = 18.0f;
  static constexpr float kTallPitch = 78.0f;
  static constexpr float kTallFov = 8.0f;
  static constexpr float kPanoramaPitch = 76.0f;
  // Where the camera waits before its first fit.
  static constexpr glm::vec3 kCameraPosition{0.0f, 12.0f, -6.5f};
  // On a phone the box spans the width; the urn, the bell and the power
  // stand right of the cloth.
  static constexpr glm::vec3 kTallUrn{1.7f, 0.0f, 1.2f};
  static constexpr glm::vec3 kTallBell{1.7f, 0.0f, -1.6f};
  static constexpr glm::vec3 kTallPowerNumber{1.5f, 1.2f, 3.5f};
  static constexpr glm::vec3 kBoardOrigin{0.0f, 0.08f, -0.4f};
  static constexpr float kCellInterval = 0.62f;
  static constexpr glm::vec3 kPieceOffset{0.0f, 0.28f, 0.0f};
  // Close beside the board, so the table's contents are no wider than the box.
  static constexpr glm::vec3 kUrn{2.2f, 0.0f, -1.6f};
  static constexpr glm::vec3 kUrnMouth{2.2f, 1.5f, -1.6f};
  static constexpr glm::vec3 kFlightPeak{1.6f, 2.6f, 0.2f};
  static constexpr glm::vec3 kBox{0.0f, 0.0f, -3.5f};
  static constexpr glm::vec2 kBoxSize{5.6f, 1.1f};  // across, deep
  static constexpr int kPrepareSlots = 6;
  static constexpr float kPrepareSpacing = 0.9f;
  static constexpr float kTallPrepareSpacing = 0.86f;
  static constexpr float kOfferSpacing = 0.95f;
  static constexpr glm::vec3 kBell{-3.55f, 0.0f, -2.2f};
  // Left of the board, low enough to stay clear of the panels of a wide
  // screen; a phone's comes in beyond the board's far end.
  static constexpr glm::vec3 kMachineOut{-15.0f, 0.35f, -0.75f};
  static constexpr glm::vec3 kMachineIn{-3.45f, 0.35f, -0.75f};
  static constexpr glm::vec3 kTallMachineShift{3.15f, 0.0f, 4.55f};
  // Right of the urn, low enough to stay clear of the panels, and it lunges
  // toward the player, away from the toll being taken; on a phone it waits
  // off the right edge until the camera turns to it.
  static constexpr glm::vec3 kEnemy{4.8f, 0.0f, -0.2f};
  static constexpr glm::vec3 kTallEnemy{3.4f, 0.0f, 2.8f};
  static constexpr glm::vec3 kPowerNumber{2.1f, 1.0f, 0.9f};
  // The height of its figures; four of them are about twice as wide.
  static constexpr float kPowerSize = 1.0f;
  // Where changes of the total float up from: just under it, and on a wide
  // screen a little right, so a burst fanning out keeps off the board.
  static constexpr glm::vec3 kPowerChangeHome = kPowerNumber + glm::vec3(0.5f, -0.75f, -0.8f);
  static constexpr glm::vec3 kTallPowerChangeHome = kTallPowerNumber + glm::vec3(0.0f, -0.75f, -0.8f);
  // A panorama has no height to put the box under the board: it stands right
  // of the board with its slots in two rows of three and the power above it,
  // the urn and the bell side by side left of the board, all below the
  // panels and clear of the board's widest columns; the offer comes in above
  // the urn and the bell. A steeper look keeps the far rows their size there.
  static constexpr glm::vec3 kPanoramaBox{2.4f, 0.0f, -1.5f};
  static constexpr int kPanoramaColumns = 3;
  static constexpr glm::vec2 kPanoramaBoxSize{2.75f, 2.0f};
  static constexpr glm::vec3 kPanoramaPowerNumber{2.8f, 1.0f, -0.2f};
  static constexpr glm::vec3 kPanoramaPowerChangeHome = kPanoramaPowerNumber + glm::vec3(0.5f, -0.75f, -0.8f);
  static constexpr glm::vec3 kPanoramaUrn{-2.62f, 0.0f, -2.05f};
  static constexpr glm::vec3 kPanoramaBell{-3.98f, 0.0f, -1.9f};
  static constexpr glm::vec3 kPanoramaMachineShift{-0.25f, 0.0f, 0.4f};
  // Far enough right that the toll rising beside the power clears its lunge.
  static constexpr glm::vec3 kPanoramaEnemy{5.6f, 0.0f, 0.6f};
};

// The trim round the box, in the box's frame: its shadow, two rails and two
// brass corners, sized to a box `size` across and deep.
struct BoxTrimPart {
  glm::vec3 at, scale;
};
std::array<BoxTrimPart, 5> BoxTrim(glm::vec2 size);

// What the interface keeps of a screen, in canvas pixels: a wide screen's side
// panels reach this far in and down; a tall screen's panels stack this deep.
struct Stage {
  static constexpr float kPanel = 336.0f;
  static constexpr float kSide = 16.0f + kPanel + 12.0f;
  static constexpr float kPanelsLow = 16.0f + 200.0f + 8.0f;
  static constexpr float kTallPanel = 400.0f;
  static constexpr float kTallInfo = 184.0f;
  static constexpr float kTallDesc = 112.0f;
  static constexpr float kTallTop = 16.0f + kTallInfo + 8.0f + kTallDesc + 8.0f;
};

// The title, game-over and victory cards, in canvas pixels from the screen's
// centre: their tops clear the year and description boxes of a wide screen.
struct Cards {
  static constexpr float kTop = 84.0f;
  static constexpr float kWidth = 680.0f;
  // The end cards tell the run: wide enough for its chart beside the lines,
  // and on a tall screen a taller card from higher up, the chart under them.
  static constexpr float kEndWidth = 1000.0f, kEndHeight = 434.0f, kBand = 90.0f;
  static constexpr float kTallTop = 420.0f, kTallWidth = 700.0f, kTallEndHeight = 840.0f;
  // A finger tall on the smallest phone, held either way.
  static constexpr glm::vec2 kButton{240.0f, 96.0f};
  // Down from the card's top edge: the controls, then the records line.
  static constexpr float kButtonsDown = 318.0f, kTallButtonsDown = 700.0f;
  static constexpr float kRecordsDown = 398.0f, kTallRecordsDown = 790.0f;
};

// The dark patch under a prop, where no shadow is cast.
inline const Finish kShadow{Rgb(0x24160c), engine::Surface::Shadow};

// The rotation that turns a text plane to face the camera.
glm::quat FacingCamera();

// Made in the order the scene wakes them.
engine::Camera& BuildCameraRig();
void BuildTable();
void BuildSounds();
// Sounds made once and shared by the objects that play them.
void PrepareSounds();
engine::AudioClipPtr BellRing();
engine::AudioClipPtr UrnRattle();
engine::AudioClipPtr DrawWhoosh();
engine::AudioClipPtr EnemyScream();
void BuildEffects(engine::Transform& powerNumber);
std::vector<engine::Ref<engine::GameObject>> BuildPieceTemplates(const std::vector<PieceKind>& kinds);
engine::GameObject& BuildPowerNumber();
void BuildBoard();
void BuildUrn();
void BuildDrawMachine();
void BuildEnemy();
void BuildBell();
// Returns the object that carries the player's attributes.
engine::GameObject& BuildInterface(engine::Camera& camera, engine::TextMesh& powerNumber, const std::vector<Level_Info>& tiers);
void BuildGame(const std::vector<engine::Ref<engine::GameObject>>& pieceTemplates);
// Fits the camera to the table on every shape, clear of the interface.
void BuildFraming(engine::Camera& camera);
// Where the box, its slots and the props stand on each shape of screen.
void ArrangeForShapes(AspectLayout& layout);
void BuildAutomation();
// The pause menu, the settings, the help and the records.
void BuildOverlayAndRecords();

// Small shared helpers.
engine::GameObject& Shape(const std::string& name, engine::MeshKind mesh, glm::vec3 position, glm::vec3 scale,
                          const Finish& finish, engine::Transform* parent = nullptr);
inline engine::GameObject& Shape(const std::string& name, engine::MeshKind mesh, glm::vec3 position, glm::vec3 scale,
                                 glm::vec4 color, engine::Transform* parent = nullptr) {
  return Shape(name, mesh, position, scale, Finish(color), parent);
}

}  // namespace Ormund::main_scene
