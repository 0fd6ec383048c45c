// The icon read ahead: its images are those that reading the icon gives,
// taken once and only under its own name, and a second read-ahead made while
// one is in use reads nothing.
#include "ui/draw/IconImages.h"
#include "ui/draw/IconReadAhead.h"

#include <QImage>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr char kIcon[] = "rezicon";

TEST(IconReadAheadTest, GivesTheIconsImagesOnceUnderItsName)
{
    const std::vector<QImage> expected = ui::ReadIconImages(kIcon);
    ASSERT_EQ(expected.size(), 8u);
    EXPECT_EQ(expected.front().width(), 16);
    EXPECT_EQ(expected.back().width(), 256);

    const ui::IconReadAhead ahead(kIcon);
    EXPECT_FALSE(ui::TakeReadAheadImages("another icon"));
    const std::optional<std::vector<QImage>> taken = ui::TakeReadAheadImages(kIcon);
    ASSERT_TRUE(taken);
    EXPECT_EQ(*taken, expected);
    EXPECT_FALSE(ui::TakeReadAheadImages(kIcon)) << "taken twice";
}

TEST(IconReadAheadTest, OneAtATime)
{
    EXPECT_FALSE(ui::TakeReadAheadImages(kIcon)) << "none in use";
    {
        const ui::IconReadAhead first(kIcon);
        {
            const ui::IconReadAhead second("another icon");
            EXPECT_FALSE(ui::TakeReadAheadImages("another icon"));
        }
        // The second's end leaves the first in use.
        EXPECT_TRUE(ui::TakeReadAheadImages(kIcon));
    }
    // Gone without its images taken.
    { const ui::IconReadAhead unused(kIcon); }
    EXPECT_FALSE(ui::TakeReadAheadImages(kIcon));
}

TEST(IconReadAheadTest, NoSuchIcon)
{
    EXPECT_TRUE(ui::ReadIconImages("no such icon").empty());
    EXPECT_TRUE(ui::ReadIconImages("").empty());
    const ui::IconReadAhead ahead("no such icon");
    const std::optional<std::vector<QImage>> taken = ui::TakeReadAheadImages("no such icon");
    ASSERT_TRUE(taken);
    EXPECT_TRUE(taken->empty());
}

} // namespace
