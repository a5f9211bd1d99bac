/*
 * Runs the registered tests after GoogleTest takes its flags from argv.
 */
#include <gtest/gtest.h>

#include "engine/platform/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
