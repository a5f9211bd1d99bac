// The 3D half of the scene: camera, light, board and bench roots, tile, unit,
// projectile and health bar templates.
#include "engine/core/world.h"
#include "auto_battler/chess_board_manager.h"
#include "auto_battler/chess_board_tile.h"
#include "auto_battler/prefab_database.h"
#include "auto_battler/units/auto_attack.h"
#include "auto_battler/units/health_and_mana.h"
#include "auto_battler/units/health_bar.h"
#include "auto_battler/units/home_base.h"
#include "auto_battler/units/movement.h"
#include "auto_battler/units/pawn.h"
#include "auto_battler/units/projectile.h"
#include "auto_battler/units/status.h"
#include "auto_battler/units/targeting.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/visuals.h"
#include "scenes/auto_battler/figures.h"
#include "scenes/auto_battler/parts.h"
#include "scenes/auto_battler/shot_look.h"
#include "scenes/auto_battler/tile_look.h"
#include "scenes/auto_battler/unit_icon.h"
#include "scenes/auto_battler/unit_look.h"
#include "scenes/colour.h"
#include "scenes/interface_kit.h"
#include "scenes/shapes.h"

namespace Ormund::battle_scene {
namespace {

engine::World& world() { return engine::World::current(); }

// The player's half is laid in sandstone, the enemy's in grey granite.
const glm::vec4 kSandstoneLight = Rgb(0xbca98a);
const glm::vec4 kSandstoneDark = Rgb(0x8a765c);
const glm::vec4 kGraniteLight = Rgb(0xa4a29c);
const glm::vec4 kGraniteDark = Rgb(0x6e6c68);
const glm::vec4 kBenchWood = Rgb(0x93643a);

// What a kind shoots: an arrow, a crossbow bolt or a throwing axe, in its
// own space pointing along +z; its fletching or edge in the kind's shot colour.
void buildShotModel(ModelParts m, Tool tool, glm::vec4 mark) {
  switch (tool) {
    case Tool::ThrowingAxes:
      m.part("Haft", engine::MeshKind::Box, {0.0f, -0.2f, 0.0f}, {0.16f, 1.3f, 0.16f}, kWood);
      m.part("Blade", engine::MeshKind::Box, {0.0f, 0.3f, 0.25f}, {0.1f, 0.6f, 0.55f}, mark);
      break;
    case Tool::Crossbow:
      m.part("Shaft", engine::MeshKind::Box, {0.0f, 0.0f, 0.0f}, {0.13f, 0.13f, 1.5f}, kWood);
      m.part("Head", engine::MeshKind::Cone, {0.0f, 0.0f, 0.95f}, {0.3f, 0.45f, 0.3f}, kDarkSteel, {90.0f, 0.0f, 0.0f});
      m.part("Vane", engine::MeshKind::Box, {0.0f, 0.0f, -0.6f}, {0.4f, 0.04f, 0.35f}, mark);
      break;
    default:
      m.part("Shaft", engine::MeshKind::Box, {0.0f, 0.0f, 0.0f}, {0.08f, 0.08f, 2.4f}, kWood);
      m.part("Head", engine::MeshKind::Cone, {0.0f, 0.0f, 1.35f}, {0.22f, 0.4f, 0.22f}, kSteel, {90.0f, 0.0f, 0.0f});
      m.part("Fletching", engine::MeshKind::Box, {0.0f, 0.0f, -1.0f}, {0.03f, 0.32f, 0.5f}, mark);
      m.part("Fletching", engine::MeshKind::Box, {0.0f, 0.0f, -1.0f}, {0.32f, 0.03f, 0.5f}, mark);
      break;
  }
}

engine::Ref<engine::GameObject> ProjectileTemplate(const UnitKind& kind) {
  engine::GameObject& shot = world().createTemplate("Projectile " + kind.id);
  shot.addComponent<Projectile>();
  engine::GameObject& model = world().createObject("Model", &shot.transform());
  const Tool tool = LookOf(kind.id).tool;
  buildShotModel(ModelParts{&model.transform()}, tool, kind.projectileColor);
  auto& look = shot.addComponent<ShotLook>();
  look.model = model.transform();
  look.arc = tool == Tool::Bow ? 0.12f : tool == Tool::ThrowingAxes ? 0.08f : 0.04f;
  look.spin = tool == Tool::ThrowingAxes ? 900.0f : 0.0f;
  // The trail follows the model's path, not the straight one under it.
  auto& trail = model.addComponent<engine::TrailRenderer>();
  trail.color = glm::vec4(glm::vec3(kind.projectileColor), 0.6f);
  trail.width = tool == Tool::ThrowingAxes ? 0.5f : 0.3f;
  trail.time = 0.22f;
  return shot;
}

}  // namespace

void BuildCamera() {
  engine::GameObject& camera = world().createObject("Main Camera");
  camera.transform().setPosition(Layout::kCameraPosition);
  camera.transform().lookAt(Layout::kCameraTarget);
  auto& cam = camera.addComponent<engine::Camera>();
  cam.fieldOfView = 50.0f;
  // The room beyond the candles' reach.
  cam.clearColor = {0.035f, 0.025f, 0.02f, 1.0f};
  cam.ambient = {0.26f, 0.24f, 0.25f};
  cam.rimLight = {0.5f, 0.55f, 0.75f};
}

void BuildBoardRoots(engine::Transform*& board, engine::Transform*& bench) {
  engine::GameObject& boardRoot = world().createObject("Chess Board");
  boardRoot.transform().setPosition(Layout::kBoardOrigin);
  board = &boardRoot.transform();
  engine::GameObject& benchRoot = world().createObject("Bench");
  benchRoot.transform().setPosition(Layout::kBenchOrigin);
  bench = &benchRoot.transform();
}

engine::Ref<engine::GameObject> BuildTileTemplate(const std::string& name, int kind) {
  engine::GameObject& tile = world().createTemplate(name);
  auto& collider = tile.addComponent<engine::BoxCollider>();
  // The whole pitch, gaps included, so a finger between two tiles still lands on
  // one; the bench has no row behind it or near in front, so it reaches deeper.
  const float pitch = ChessBoardManager::TileSpacing - 0.02f;
  const bool bench = static_cast<ChessBoardTile::TileCategory>(kind) == ChessBoardTile::TileCategory::Bench;
  collider.size = {pitch, 0.4f, bench ? Layout::kBenchTouchDepth : pitch};
  // A slab with a narrower top: its darker rim round the face reads as a bevel.
  const float depth = bench ? Layout::kBenchSlotDepth : Layout::kTileSize;
  const Finish material(kSandstoneLight, bench ? engine::Surface::Wood : engine::Surface::Stone);
  auto& look = tile.addComponent<TileLook>();
  look.slab = Shape("Base", &tile.transform(), engine::MeshKind::Box, {0.0f, -0.05f, 0.0f},
                    {Layout::kTileSize, 0.3f, depth}, material)
                  .getComponent<engine::MeshRenderer>();
  look.top = Shape("Top", &tile.transform(), engine::MeshKind::Box, {0.0f, 0.15f, 0.0f},
                   {Layout::kTileSize - 0.4f, 0.1f, depth - 0.4f}, material)
                 .getComponent<engine::MeshRenderer>();
  const bool enemy = static_cast<ChessBoardTile::TileCategory>(kind) == ChessBoardTile::TileCategory::Enemy;
  look.light = bench ? kBenchWood : enemy ? kGraniteLight : kSandstoneLight;
  look.dark = enemy ? kGraniteDark : kSandstoneDark;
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
