// The shading copy with several levels, against a pixel-by-pixel account of
// what it promises: each pixel is the source's, darkened as the last level
// whose spans hold it says (part of the way to its AND with the level's
// mask, or all of it).
#include "ui/draw/DrawingSurface.h"

#include <QImage>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace ui {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 40;

// A level whose row y has the given spans for rows from to to, none elsewhere.
ShadedRows LevelOf(int from, int to, std::vector<ShadedRows::Span> spans, int shiftPerRow)
{
    ShadedRows level;
    level.firstRow = from;
    for (int row = from; row < to; ++row) {
        for (ShadedRows::Span span : spans)
            level.spans.push_back({std::max(0, span.from + shiftPerRow * (row - from)),
                                   std::min(kWidth, span.to + shiftPerRow * (row - from))});
        level.rowStart.push_back(level.spans.size());
    }
    return level;
}

bool Holds(const ShadedRows& level, int x, int y)
{
    for (const ShadedRows::Span& span : level.Row(y))
        if (span.from <= x && x < span.to)
            return true;
    return false;
}

Bitmap Source()
{
    Bitmap source = Bitmap::Create(kWidth, kHeight);
    for (int y = 0; y < kHeight; y += 8)
        for (int x = 0; x < kWidth; x += 12)
            DrawingSurface(source).FillRect(
                Rect{x, y, x + 12, y + 8},
                Brush{RGB(static_cast<std::uint8_t>(255 - x), 0xF0, static_cast<std::uint8_t>(0x0F + 5 * y))});
    return source;
}

// Levels lying within each other as twilight's do, a level reaching past the
// one before it, spans that meet the bitmap's edges, rows that only a darker
// level has, and levels that go part of the way or all of it; from a packed source and from a
// plain one, whole and under a clip of overlapping rectangles.
TEST(ShadeCopyLevels, EachPixelIsDarkenedByTheLastLevelThatHoldsIt)
{
    const std::array<ShadedRows, 4> levels{
        LevelOf(2, 36, {{0, 10}, {20, 80}}, 1),
        LevelOf(4, 30, {{25, 60}, {70, 96}}, 1),
        LevelOf(0, 40, {{30, 40}, {50, 55}}, -1),
        LevelOf(10, 20, {{0, 96}}, 0),
    };
    const std::array<DrawingSurface::ShadeLevel, 4> masks{
        DrawingSurface::ShadeLevel{0xC0, 256}, {0x80, 100}, {0x40, 200}, {0x40, 256}};
    const Bitmap plain = Source();
    const QImage& pixels = plain.Image();
    const Rect clip[] = {{5, 3, 40, 12}, {30, 8, 70, 25}, {60, 30, 96, 40}, {0, 38, 3, 40}};
    for (const bool packed : {false, true}) {
        for (const bool clipped : {false, true}) {
            Bitmap target = Bitmap::Create(kWidth, kHeight);
            target.Image().fill(0xFF123456u);
            DrawingSurface surface(target);
            DrawingSurface base(packed ? plain.Packed() : plain);
            {
                const Selection guard = clipped ? surface.ClipTo(clip) : Selection();
                surface.ShadeCopyLevels(0, 0, kWidth, kHeight, base, 0, 0, levels, masks);
            }
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const bool inside = !clipped || std::any_of(std::begin(clip), std::end(clip), [&](const Rect& r) {
                        return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
                    });
                    std::uint32_t expected = 0xFF123456u;
                    if (inside) {
                        expected = pixels.pixel(x, y);
                        for (std::size_t k = levels.size(); k-- > 0;)
                            if (Holds(levels[k], x, y)) {
                                // Each channel weight 256ths of the way to its AND with the mask.
                                std::uint32_t darkened = 0xFF000000u;
                                for (const int shift : {0, 8, 16}) {
                                    const std::uint32_t c = (expected >> shift) & 0xFF;
                                    const std::uint32_t anded = c & masks[k].mask;
                                    darkened |= (c - (c - anded) * masks[k].weight / 256) << shift;
                                }
                                expected = darkened;
                                break;
                            }
                    }
                    ASSERT_EQ(target.Image().pixel(x, y), expected)
                        << (packed ? "packed" : "plain") << (clipped ? ", clipped" : "") << " at " << x << ", "
                        << y;
                }
        }
    }
}

} // namespace
} // namespace ui
