// The Win32 tests' entry: the program's own one-time set-up, then the tests.
#include <gtest/gtest.h>

#include "shell/win32/TForm1.h"

int main(int argc, char** argv) {
  if (const std::optional<brusko::Failure> failure = brusko::TForm1::RegisterWindowClass()) {
    return brusko::Report(*failure);
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
