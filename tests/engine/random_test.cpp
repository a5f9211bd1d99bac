#include "engine/platform/random.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::LookRandom;
using engine::Random;

std::vector<int> draws() {
  std::vector<int> out;
  for (int i = 0; i < 6; ++i) out.push_back(Random::range(0, 100));
  out.push_back(Random::range(-5, 5));
  out.push_back(static_cast<int>(Random::range(0.0f, 1000.0f)));
  return out;
}

// A seed is part of a shared run: the browser build must draw what the desktop
// draws (the figures were checked against a separate 64-bit Mersenne Twister).
TEST(Random, ASeedDrawsTheSameNumbersOnEveryPlatform) {
  Random::seed(42);
  EXPECT_EQ(draws(), (std::vector<int>{75, 63, 75, 13, 90, 9, 0, 372}));
}

TEST(Random, WhatOnlyLooksDrawsFromItsOwnStream) {
  Random::seed(7);
  const std::vector<int> plain = draws();
  Random::seed(7);
  LookRandom::seed(7);
  std::vector<int> mixed;
  for (int i = 0; i < 6; ++i) {
    LookRandom::value();
    mixed.push_back(Random::range(0, 100));
  }
  mixed.push_back(Random::range(-5, 5));
  mixed.push_back(static_cast<int>(Random::range(0.0f, 1000.0f)));
  EXPECT_EQ(mixed, plain);
}

}  // namespace
