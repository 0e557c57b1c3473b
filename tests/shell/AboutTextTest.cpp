// The about box's contact lines, character for character.
#include <gtest/gtest.h>

#include "shell/AboutText.h"

namespace brusko {
namespace {

TEST(AboutContactTextTest, FiveLinesWithNoSpaceAfterTheEmailColon) {
  EXPECT_EQ(AboutContactText("Morvane", "https://example.org/brusko", "brusko@example.org"),
            "Разработчик - Morvane\n"
            "\n"
            "URL: https://example.org/brusko\n"
            "\n"
            "E-mail:brusko@example.org");
}

}  // namespace
}  // namespace brusko
