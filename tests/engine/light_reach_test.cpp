// A mesh is shaded only by the point lights that reach it, strongest first,
// and by no more than the cap.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/light_reach.h"

namespace {

// The defaults give lights of equal strength and reach, so in most rows distance alone decides the
// order.
engine::LightDraw point(glm::vec3 at, float intensity = 1.0f, float range = 5.0f) {
  engine::LightDraw light;
  light.position = at;
  light.intensity = intensity;
  light.range = range;
  return light;
}

// Only the first count entries of index are results, so the rest of the array is left out of the
// comparison.
std::vector<int> reached(const engine::MeshDraw& mesh, const std::vector<engine::LightDraw>& lights) {
  const engine::LightsReaching reach = engine::lightsReaching(mesh, lights);
  return std::vector<int>(reach.index.begin(), reach.index.begin() + reach.count);
}

TEST(LightReachTest, ListsReachingPointLightsStrongestFirstUpToTheCap) {
  engine::MeshDraw box;  // a unit box at the origin
  engine::LightDraw sun;
  sun.directional = true;
  struct Case {
    const char* what;
    std::vector<engine::LightDraw> lights;
    std::vector<int> expected;
  };
  // The expected numbers are positions in the given list, directional lights included, so a point
  // light after the sun is 1. At 5.6 away, range 5 misses the box's face at 0.5 but meets its
  // bounding sphere of radius 0.87. A light of intensity 3 at 2 units comes before one of
  // intensity 1 at 1 unit.
  const Case cases[] = {
      {"none", {}, {}},
      {"directional lights are not listed", {sun}, {}},
      {"out of range", {point({10, 0, 0})}, {}},
      {"in range", {sun, point({3, 0, 0})}, {1}},
      {"only the sphere's edge in range", {point({5.6f, 0, 0})}, {0}},
      {"nearer and brighter first", {point({4, 0, 0}), point({1, 0, 0}), point({2, 0, 0}, 3.0f)}, {2, 1, 0}},
      {"the weakest beyond the cap left out",
       {point({4.5f, 0, 0}), point({1, 0, 0}), point({2, 0, 0}), point({3, 0, 0}), point({1.5f, 0, 0}), point({2.5f, 0, 0})},
       {1, 4, 2, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(reached(box, c.lights), c.expected) << c.what;
  // Light for every pixel takes all six, still strongest first.
  const engine::LightsReaching all = engine::lightsReaching(box, cases[6].lights, engine::kMostLightsPerMesh);
  // Uses the row of six lights by its position, so new rows belong after it. Lights 3 and 0, at 3
  // and 4.5 units, are the two the usual cap of four drops.
  EXPECT_EQ(std::vector<int>(all.index.begin(), all.index.begin() + all.count), (std::vector<int>{1, 4, 2, 5, 3, 0}));
}

TEST(LightReachTest, ALargeMeshIsReachedFromBeyondItsCentre) {
  engine::MeshDraw table;
  table.model = glm::scale(glm::mat4(1.0f), {10.0f, 0.3f, 10.0f});
  // The light is about 9.06 from the centre, but the scaled box's bounding sphere has a radius of
  // about 7.07, which leaves 1.99, within the range of 3.
  EXPECT_EQ(reached(table, {point({9, 1, 0}, 1.0f, 3.0f)}), std::vector<int>{0});
}

}  // namespace
