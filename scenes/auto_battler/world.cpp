// The 3D half of the scene: camera, light, board and bench roots, tile, unit,
// projectile and health bar templates.
#include "auto_battler/chess_board_manager.h"
#include "auto_battler/chess_board_tile.h"
#include "auto_battler/prefab_database.h"
#include "engine/core/world.h"
#include "engine/platform/resources.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/visuals.h"
#include "scenes/auto_battler/figures.h"
#include "scenes/auto_battler/parts.h"
#include "scenes/auto_battler/unit_icon.h"
#include "scenes/interface_kit.h"
#include "scenes/shapes.h"
#include "auto_battler/units/auto_attack.h"
#include "auto_battler/units/health_and_mana.h"
#include "auto_battler/units/health_bar.h"
#include "auto_battler/units/home_base.h"
#include "auto_battler/units/movement.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/projectile.h"
#include "auto_battler/units/status.h"
#include "auto_battler/units/targeting.h"

namespace Ormund::battle_scene {
namespace {

engine::World& world() { return engine::World::current(); }

engine::Ref<engine::GameObject> ProjectileTemplate(const UnitKind& kind) {
  engine::GameObject& shot = world().createTemplate("Projectile " + kind.id);
  auto& renderer = shot.addComponent<engine::MeshRenderer>();
  renderer.mesh = engine::MeshKind::Sphere;
  renderer.setColor(kind.projectileColor);
  shot.transform().setLocalScale(glm::vec3(1.1f));
  auto& trail = shot.addComponent<engine::TrailRenderer>();
  trail.color = glm::vec4(glm::vec3(kind.projectileColor), 0.7f);
  trail.width = 0.6f;
  trail.time = 0.25f;
  shot.addComponent<Projectile>();
  return shot;
}

}  // namespace

void BuildCameraAndLight() {
  engine::GameObject& camera = world().createObject("Main Camera");
  camera.transform().setPosition(Layout::kCameraPosition);
  camera.transform().lookAt(Layout::kCameraTarget);
  auto& cam = camera.addComponent<engine::Camera>();
  cam.fieldOfView = 50.0f;
  cam.clearColor = {0.09f, 0.11f, 0.14f, 1.0f};
  cam.ambient = glm::vec3(0.45f);
  cam.rimLight = glm::vec3(0.55f, 0.6f, 0.7f);
  engine::GameObject& sun = world().createObject("Sun");
  sun.transform().setEulerAngles({55.0f, 30.0f, 0.0f});
  auto& light = sun.addComponent<engine::Light>();
  light.directional = true;
  light.color = {1.0f, 0.95f, 0.85f};
  light.castsShadows = true;
}

void BuildBoardRoots(engine::Transform*& board, engine::Transform*& bench) {
  engine::GameObject& boardRoot = world().createObject("Chess Board");
  boardRoot.transform().setPosition(Layout::kBoardOrigin);
  board = &boardRoot.transform();
  engine::GameObject& benchRoot = world().createObject("Bench");
  benchRoot.transform().setPosition(Layout::kBenchOrigin);
  bench = &benchRoot.transform();
  Shape("Table", nullptr, engine::MeshKind::Box, {0.0f, -0.6f, 13.0f}, {44.0f, 0.6f, 52.0f},
        {{0.2f, 0.17f, 0.14f, 1.0f}, engine::Surface::Wood});
}

engine::Ref<engine::GameObject> BuildTileTemplate(const std::string& name, int kind, glm::vec4 color) {
  engine::GameObject& tile = world().createTemplate(name);
  auto& collider = tile.addComponent<engine::BoxCollider>();
  // The whole pitch, gaps included, so a finger between two tiles still lands on
  // one; the bench has no row behind it or near in front, so it reaches deeper.
  const float pitch = ChessBoardManager::TileSpacing - 0.02f;
  const bool bench = static_cast<ChessBoardTile::TileCategory>(kind) == ChessBoardTile::TileCategory::Bench;
  collider.size = {pitch, 0.4f, bench ? Layout::kBenchTouchDepth : pitch};
  Shape("Base", &tile.transform(), engine::MeshKind::Box, {0.0f, 0.0f, 0.0f},
        {Layout::kTileSize, 0.4f, Layout::kTileSize}, {color, engine::Surface::Stone});
  engine::GameObject& highlight = Shape("Highlight", &tile.transform(), engine::MeshKind::Box, {0.0f, 0.22f, 0.0f},
                                        {Layout::kTileSize * 0.9f, 0.05f, Layout::kTileSize * 0.9f},
                                        {1.0f, 0.92f, 0.45f, 1.0f});
  highlight.setActive(false);
  ChessBoardTile* script = nullptr;
  switch (static_cast<ChessBoardTile::TileCategory>(kind)) {
    case ChessBoardTile::TileCategory::Enemy:
      script = &tile.addComponent<EnemyChessBoardTile>();
      break;
    case ChessBoardTile::TileCategory::Bench:
      script = &tile.addComponent<BenchChessBoardTile>();
      break;
    default:
      script = &tile.addComponent<PlayerChessBoardTile>();
      break;
  }
  script->SetHoverHighlight(highlight);
  return tile;
}

// One template per kind; units carry no collider, so the tile under a dragged unit keeps the pointer.
void BuildUnitTemplates(const std::vector<UnitKind>& kinds) {
  for (const UnitKind& kind : kinds) {
    engine::GameObject& unit = world().createTemplate("Unit " + kind.id);
    const FigureHeights heights = BuildFigure(unit, kind);
    engine::GameObject& spawn = world().createObject("Projectile Spawn", &unit.transform());
    spawn.transform().setLocalPosition({0.0f, heights.chest, 1.0f});
    auto& pawn = unit.addComponent<Pawn>();
    pawn.SetStats(kind.stats);
    unit.addComponent<Status>();
    unit.addComponent<Movement>();
    unit.addComponent<Targeting>();
    unit.addComponent<AutoAttack>().SetProjectileSpawnTransform(&spawn.transform());
    unit.addComponent<HealthAndMana>().barHeight = heights.top;
    unit.addComponent<HomeBase>();
    kind.stats->pawn = unit;
    kind.stats->icon = UnitIconSprite(kind);
    if (kind.ranged) kind.stats->projectilePrefab = ProjectileTemplate(kind);
  }
}

// Enemy bars keep the template's red; player bars are turned green by the unit.
void BuildHealthBars(PrefabDatabase& database) {
  engine::Ref<engine::GameObject>* slots[] = {&database.oneStarHealthBar, &database.twoStarHealthBar,
                                              &database.threeStarHealthBar};
  for (int stars = 1; stars <= 3; ++stars) {
    engine::GameObject& bar = world().createTemplate("Health Bar " + std::to_string(stars) + " Star", true);
    engine::RectTransform& rect = Rect(bar);
    // Narrower than a tile, so the bars of neighbours stay apart.
    rect.sizeDelta = {46.0f, 14.0f};
    // The unit places the bar's point over its figure's head; the bar sits just above it.
    rect.pivot = {0.5f, -0.5f};
    // The bars only show: presses fall through to the board under them.
    const Pointer through = Pointer::PassesThrough;
    AddImage(bar, {0.05f, 0.05f, 0.05f, 0.6f}, through);
    bar.addComponent<HealthBar>();
    const glm::vec2 topLeft{0.0f, 1.0f}, centre{0.5f, 0.5f};
    const glm::vec4 red{0.85f, 0.15f, 0.15f, 1.0f}, blue{0.25f, 0.5f, 1.0f, 1.0f};
    UiImage("Health", bar.transform(), topLeft, topLeft, {0.0f, 0.0f}, {46.0f, 8.0f}, red, through);
    UiImage("Mana", bar.transform(), topLeft, topLeft, {0.0f, -9.0f}, {46.0f, 4.0f}, blue, through);
    engine::GameObject& starRow = UiBox("Stars", bar.transform(), {0.5f, 1.0f}, centre, {0.0f, 9.0f}, {40.0f, 9.0f});
    for (int i = 0; i < stars; ++i)
      UiImage("Star " + std::to_string(i), starRow.transform(), centre, centre,
              {(i - (stars - 1) / 2.0f) * 11.0f, 0.0f}, {8.0f, 8.0f}, {1.0f, 0.85f, 0.2f, 1.0f}, through);
    *slots[stars - 1] = bar;
  }
}

}  // namespace Ormund::battle_scene
