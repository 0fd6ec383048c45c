// Filling an image with one colour gives QImage::fill's pixels, whether the
// image is filled on one thread or on several.
#include "ui/draw/ImageFill.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

TEST(ImageFill, GivesTheToolkitsPixelsOnOneThreadAndOnSeveral)
{
    struct Case {
        int width;
        int height;
        QImage::Format format;
        const char* what;
    };
    const Case cases[] = {
        {64, 48, QImage::Format_RGB32, "small: one thread"},
        {1280, 800, QImage::Format_RGB32, "a window's size: several threads"},
        {1280, 801, QImage::Format_RGB32, "rows that do not share out evenly"},
        {1024, 256, QImage::Format_ARGB32_Premultiplied, "exactly the threshold, premultiplied"},
        {2000, 700, QImage::Format_RGB16, "another depth: the toolkit's own fill"},
    };
    const QColor colour(12, 200, 77);
    for (const Case& c : cases) {
        QImage expected(c.width, c.height, c.format);
        expected.fill(colour);
        QImage filled(c.width, c.height, c.format);
        filled.fill(Qt::black);
        ui::FillImage(filled, colour);
        EXPECT_EQ(filled, expected) << c.what;
    }
}

TEST(ImageFill, AViewOfWiderRowsKeepsWhatLiesBesideIt)
{
    // A window's part of a backing store: rows longer than the window, and
    // pixels of other windows to the right of it.
    constexpr int kStoreWidth = 1400;
    constexpr int kWidth = 1300;
    constexpr int kHeight = 900;
    std::vector<quint32> store(static_cast<std::size_t>(kStoreWidth) * kHeight, 0x12345678u);
    QImage view(reinterpret_cast<uchar*>(store.data()), kWidth, kHeight, kStoreWidth * 4, QImage::Format_RGB32);
    ASSERT_GE(view.sizeInBytes(), ui::kThreadedFillBytes);
    ui::FillImage(view, QColor(0, 0, 255));
    for (int y = 0; y < kHeight; y += 149) {
        EXPECT_EQ(store[static_cast<std::size_t>(y) * kStoreWidth], 0xff0000ffu) << "row " << y;
        EXPECT_EQ(store[static_cast<std::size_t>(y) * kStoreWidth + kWidth - 1], 0xff0000ffu) << "row " << y;
        EXPECT_EQ(store[static_cast<std::size_t>(y) * kStoreWidth + kWidth], 0x12345678u) << "row " << y;
    }
    EXPECT_EQ(view.constBits(), reinterpret_cast<const uchar*>(store.data())) << "filled in place";
}

} // namespace
