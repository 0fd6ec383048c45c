// A black frame shows all four of its one-pixel edges wherever it stands,
// also at a fractional pixel ratio, where a widget's edges fall between
// device pixels.
#include "ui/dialog/StaticWidgets.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The device rows at which the column through x is black.
std::vector<int> BlackRows(const QImage& image, int x)
{
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) == Qt::black)
            rows.push_back(y);
    return rows;
}

TEST(StaticFrame, EachFrameShowsItsTopAndBottomEdgeAtEveryPixelRatio)
{
    for (const double ratio : {1.0, 1.5, 2.0}) {
        // Frames a row apart at each of the offsets a fractional ratio can
        // give a widget's top, as a dialog's rows of frames do.
        QWidget parent;
        parent.resize(60, 200);
        parent.setAutoFillBackground(true);
        parent.setPalette(QPalette(Qt::white));
        constexpr int kFrames = 6;
        constexpr int kStep = 31;
        for (int k = 0; k < kFrames; ++k) {
            auto* frame = new ui::StaticFrame(&parent);
            frame->setGeometry(4, 3 + k * kStep, 50, 12);
        }
        QImage image(static_cast<int>(std::ceil(60 * ratio)), static_cast<int>(std::ceil(200 * ratio)),
                     QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            parent.render(&painter);
        }
        const std::vector<int> rows = BlackRows(image, static_cast<int>(30 * ratio));
        std::string shown;
        for (int row : rows)
            shown += std::to_string(row) + " ";
        ASSERT_EQ(rows.size(), 2u * kFrames) << "ratio " << ratio << ": black rows " << shown;
        for (int k = 0; k < kFrames; ++k) {
            // Each edge lies on a device row that the frame's widget covers.
            const double top = (3 + k * kStep) * ratio;
            const double bottom = (3 + k * kStep + 12) * ratio;
            EXPECT_GE(rows[2 * k], std::floor(top)) << "ratio " << ratio << ", frame " << k;
            EXPECT_LT(rows[2 * k + 1], std::ceil(bottom)) << "ratio " << ratio << ", frame " << k;
        }
    }
}

} // namespace
