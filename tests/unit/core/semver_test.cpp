// Version texts: accepted forms keep every part; malformed ones are refused.
#include "shell/core/semver.hpp"

#include <gtest/gtest.h>

namespace {

// Besides the three numbers, the text must come back unchanged from to_string.
TEST(SemVer, ParsesTheApplicationVersion) {
  const auto version = shell::parse_semver("1.0.8");
  ASSERT_TRUE(version.ok());
  EXPECT_EQ(version.value().major, 1U);
  EXPECT_EQ(version.value().minor, 0U);
  EXPECT_EQ(version.value().patch, 8U);
  EXPECT_TRUE(version.value().pre_release.empty());
  EXPECT_TRUE(version.value().build_metadata.empty());
  EXPECT_EQ(version.value().to_string(), "1.0.8");
}

TEST(SemVer, KeepsPreReleaseAndBuildMetadata) {
  const auto version = shell::parse_semver("2.10.0-rc.1+build.5");
  ASSERT_TRUE(version.ok());
  EXPECT_EQ(version.value().minor, 10U);
  EXPECT_EQ(version.value().pre_release, "rc.1");
  EXPECT_EQ(version.value().build_metadata, "build.5");
  EXPECT_EQ(version.value().to_string(), "2.10.0-rc.1+build.5");
}

// The refused texts cover too few or too many parts and a leading zero. They also cover a
// non-numeric part, a separator with nothing after it and an empty dot-separated identifier. The
// rest are leading space, a minus sign and a major number too large to hold. Every message must
// contain "invalid version".
TEST(SemVer, RefusesMalformedTexts) {
  for (const char* text : {"", "1", "1.0", "1.0.8.0", "01.0.8", "1.0.x", "1.0.8-", "1.0.8+", "1.0.8-a..b", " 1.0.8",
                           "1.0.-8", "99999999999999999999.0.0"}) {
    const auto version = shell::parse_semver(text);
    ASSERT_FALSE(version.ok()) << text;
    EXPECT_NE(version.error().message.find("invalid version"), std::string::npos);
  }
}

}  // namespace
