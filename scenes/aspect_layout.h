#pragma once
// Lays a scene out for the shape of the screen: side by side on a wide
// window, stacked and larger on a tall phone, spread out on a panorama (a
// phone held sideways), whose height is too short to stack anything in, and, where a scene has no
// CameraFraming, with a camera wide enough to keep the table's props in view.
// Without a canvas or a camera it only places rectangles (the overlay's).
// It runs while the game is paused too, so that a phone turned with a dialog
// open lays the dialog out at once.
#include <array>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Ormund {

enum class ScreenShape { Wide, Tall, Panorama };
// At least this many times as wide as tall: a phone held sideways.
inline constexpr float kPanoramaAspect = 2.0f;
ScreenShape ShapeOf(glm::vec2 screen);

class AspectLayout : public engine::Component {
  ENGINE_COMPONENT(AspectLayout)
 public:
  // Where a rectangle sits on one shape of screen.
  struct Place {
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 position{0.0f}, size{0.0f};
  };
  struct Placement {
    engine::Ref<engine::RectTransform> rect;
    Place wide, tall;
    std::optional<Place> panorama;  // none: as on a wide screen
  };
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::Camera> camera;
  glm::vec2 wideReference{1280.0f, 720.0f};
  glm::vec2 tallReference{720.0f, 1280.0f};
  float verticalFov = 50.0f;
  float minHorizontalFov = 66.0f;
  std::vector<Placement> placements;
  struct FontPlacement {
    engine::Ref<engine::Text> text;
    float wide = 0.0f, tall = 0.0f;
  };
  std::vector<FontPlacement> fonts;
  // A prop's place (in the world) and size on each shape, by ScreenShape.
  struct Spot {
    engine::Ref<engine::Transform> object;
    std::array<glm::vec3, 3> at{}, scale{};
    bool scaled = false;  // only a prop given another size changes size
  };
  // Props moved aside on a tall screen, so the board can fill its width, or
  // beside it on a panorama. On each shape they are placed in the order given,
  // so a parent comes before what it holds.
  std::vector<Spot> spots;
  struct GridCells {
    engine::Ref<engine::GridLayout> grid;
    glm::vec2 wide{0.0f}, tall{0.0f};
  };
  std::vector<GridCells> grids;

  // Keeps the rectangle's current place for a wide screen and gives it another on a tall one.
  void addTall(engine::RectTransform& rect, glm::vec2 tall, glm::vec2 tallSize);
  // The same, measured from another point of the parent on a tall screen.
  void addTall(engine::RectTransform& rect, glm::vec2 tallAnchor, glm::vec2 tall, glm::vec2 tallSize);
  // Keeps the text's size for a wide screen and gives it another on a tall one.
  void addTallFont(engine::Text& text, float tallSize);
  void addTallSpot(engine::Transform& object, glm::vec3 tall);
  // Gives the rectangle another place on a panorama.
  void addPanorama(engine::RectTransform& rect, glm::vec2 position, glm::vec2 size);
  // Gives the prop another place, and size, on a panorama.
  void addPanoramaSpot(engine::Transform& object, glm::vec3 position);
  void addPanoramaSpot(engine::Transform& object, glm::vec3 position, glm::vec3 scale);
  // Keeps the grid's cells for a wide screen and gives it others on a tall one.
  void addTallGrid(engine::GridLayout& grid, glm::vec2 tallCell);

  void start() override { update(); }
  void update() override;
  bool onlyLooks() const override { return true; }
  bool updatesWhilePaused() const override { return true; }
  void visitRefs(engine::RefVisitor& v) override;

 private:
  Placement& placementOf(engine::RectTransform& rect);
  Spot& spotOf(engine::Transform& object);

  // Only when the shape changes: a prop's own shake must not be undone.
  int placed_ = -1;
};

// A screen canvas whose layout follows the shape of the screen, and
// widens the camera's view, when one is given, on a squarer screen.
AspectLayout& ScreenCanvas(engine::Camera* camera = nullptr);

}  // namespace Ormund
