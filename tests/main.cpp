#include <gtest/gtest.h>

#include "tests/support/stray_arguments.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (tilva::TellStrayArguments("tilva-tests", argc, argv)) return EXIT_FAILURE;
  return RUN_ALL_TESTS();
}
