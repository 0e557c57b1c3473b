// The Win32 tests' entry: the program's own one-time set-up, then the tests.
#include <gtest/gtest.h>

#include "shell/win32/TForm1.h"

int main(int argc, char** argv) {
  brusko::TForm1::RegisterWindowClass();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
