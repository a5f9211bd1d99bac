#pragma once
// Where a camera of a given rotation and lens stands so that what must be
// seen fills the screen: each group of world points inside its own part of
// the screen (what the interface leaves free), as close as that allows.
#include <array>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct FitArea {
  std::vector<glm::vec3> points;  // world
  glm::vec2 min{0.0f}, max{0.0f};  // screen pixels from the lower left
  bool operator==(const FitArea&) const = default;
};

struct FitLens {
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float verticalFov = 60.0f;  // degrees
  glm::vec2 screen{1.0f};
  float nearClip = 0.3f;
  bool operator==(const FitLens&) const = default;
};

// The closest position that holds every point in its area, or, when the areas
// ask for more than any position gives, the one that misses by the least.
// Each group is centred in the room its area leaves. `distance` is how far
// that is from the middle of the points along the view. False only when there
// is nothing to fit.
bool FitCamera(const FitLens& lens, std::span<const FitArea> areas, glm::vec3& position, float* distance = nullptr);

// The eight corners of a box given by its centre and half size in an object's
// space, carried into the world by that object's matrix.
std::array<glm::vec3, 8> BoxCorners(const glm::mat4& toWorld, glm::vec3 centre, glm::vec3 half);
void AddBoxCorners(const glm::mat4& toWorld, glm::vec3 centre, glm::vec3 half, std::vector<glm::vec3>& into);

// FitCamera, worked out again only when the lens or the areas changed: a
// camera framing what stands still costs a comparison a frame.
class FitCache {
 public:
  bool fit(const FitLens& lens, std::span<const FitArea> areas, glm::vec3& position, float& distance);

 private:
  FitLens lens_;
  std::vector<FitArea> areas_;
  glm::vec3 position_{0.0f};
  float distance_ = 0.0f;
  bool fitted_ = false, fits_ = false;
};

}  // namespace engine
