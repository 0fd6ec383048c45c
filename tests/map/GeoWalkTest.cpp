#include "map/GeoWalk.h"

#include "GeoBytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using map::MapPoint;
using maptest::GeoBytes;

// Collects every record a walk hands out, by value, for comparison.
std::vector<std::vector<MapPoint>> Walk(std::span<const std::uint8_t> bytes)
{
    std::vector<std::vector<MapPoint>> records;
    map::WalkGeoData(bytes, [&records](std::span<const MapPoint> points) {
        records.emplace_back(points.begin(), points.end());
    });
    return records;
}

using Records = std::vector<std::vector<MapPoint>>;

TEST(GeoWalkTest, HandsOutEveryRecordInOrderUpToTheTerminator)
{
    const GeoBytes data = GeoBytes()
                              .Record({{1, 2}, {3, 4}, {5, 6}})
                              .Record({{-16044, 16459}})
                              .Record({{-7, -8}, {9, 10}})
                              .Terminator();
    EXPECT_EQ(Walk(data.Bytes()), (Records{{{1, 2}, {3, 4}, {5, 6}}, {{-16044, 16459}}, {{-7, -8}, {9, 10}}}));
}

TEST(GeoWalkTest, PointsAreViewsIntoTheResourceNotCopies)
{
    const GeoBytes data = GeoBytes().Record({{1, 2}}).Record({{3, 4}, {5, 6}}).Terminator();
    const std::vector<std::uint8_t>& bytes = data.Bytes();
    std::vector<const void*> starts;
    map::WalkGeoData(bytes, [&starts](std::span<const MapPoint> points) { starts.push_back(points.data()); });
    // Each record's points start 4 bytes after its header.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0], bytes.data() + 4);
    EXPECT_EQ(starts[1], bytes.data() + 4 + 4 + 4);
}

TEST(GeoWalkTest, ACountOfZeroOrLessEndsTheWalkWhateverFollows)
{
    struct Case {
        const char* what;
        std::int16_t count;
    };
    const Case cases[] = {
        {"a count of zero", 0},
        {"the shipped terminator's count of -1", -1},
        {"the most negative count", -32768},
    };
    for (const Case& c : cases) {
        // A valid record follows the end marker; it must not be read.
        const GeoBytes data = GeoBytes().Record({{1, 1}}).Header(c.count).Record({{2, 2}, {3, 3}}).Terminator();
        EXPECT_EQ(Walk(data.Bytes()), (Records{{{1, 1}}})) << c.what;
    }
}

TEST(GeoWalkTest, EmptyOrMarkerOnlyResourcesHaveNoRecords)
{
    EXPECT_TRUE(Walk({}).empty());
    EXPECT_TRUE(Walk(GeoBytes().Terminator().Bytes()).empty());
    // The shipped resources are padded with zero bytes after the marker.
    EXPECT_TRUE(Walk(GeoBytes().Terminator().Int16(0).Int16(0).Bytes()).empty());
}

TEST(GeoWalkTest, ATruncatedResourceEndsTheWalkWithoutReadingPastItsEnd)
{
    struct Case {
        const char* what;
        GeoBytes data;
        Records expected;
    };
    const Case cases[] = {
        // No terminator: the walk stops when the bytes run out.
        {"ends right after a record", GeoBytes().Record({{1, 1}, {2, 2}}), {{{1, 1}, {2, 2}}}},
        // The second record's last point lacks its final byte.
        {"last point one byte short", GeoBytes().Record({{1, 1}}).Record({{2, 2}, {3, 3}}).Truncate(1),
         {{{1, 1}}}},
        // The second record's points are all present, exactly to the end.
        {"last point complete", GeoBytes().Record({{1, 1}}).Record({{2, 2}, {3, 3}}), {{{1, 1}}, {{2, 2}, {3, 3}}}},
        // A header claiming far more points than there are bytes.
        {"count larger than the rest", GeoBytes().Record({{1, 1}}).Header(32767).Int16(5).Int16(5), {{{1, 1}}}},
        // Half a header: three bytes after the first record.
        {"header cut short", GeoBytes().Record({{1, 1}}).Header(1).Truncate(1), {{{1, 1}}}},
        {"only two bytes", GeoBytes().Int16(1), {}},
    };
    for (const Case& c : cases) {
        // The bytes are copied into a buffer of exactly their size, so a read
        // past the end would be one past the allocation.
        const std::vector<std::uint8_t> exact(c.data.Bytes().begin(), c.data.Bytes().end());
        EXPECT_EQ(Walk(exact), c.expected) << c.what;
    }
}

TEST(GeoWalkTest, AWalkStaysWithinASpanCutFromALargerBuffer)
{
    // A span that ends in the middle of the second record; the bytes after it
    // in the buffer hold that record's missing points and must be ignored.
    const GeoBytes data = GeoBytes().Record({{1, 1}}).Record({{2, 2}, {3, 3}}).Terminator();
    const std::span<const std::uint8_t> all(data.Bytes());
    EXPECT_EQ(Walk(all.first(all.size() - 4 - 1)), (Records{{{1, 1}}}));
    EXPECT_EQ(Walk(all.first(all.size() - 4)), (Records{{{1, 1}}, {{2, 2}, {3, 3}}}));
}

TEST(GeoWalkTest, AWalkerKeepsReportingTheEnd)
{
    const GeoBytes data = GeoBytes().Record({{1, 1}}).Terminator().Record({{2, 2}});
    map::GeoWalker walker(data.Bytes());
    std::span<const MapPoint> points;
    EXPECT_TRUE(walker.Next(points));
    EXPECT_FALSE(walker.Next(points));
    EXPECT_FALSE(walker.Next(points));
}

TEST(GeoWalkTest, MisalignedBytesAreTreatedAsEmpty)
{
    // Points are used in place, which needs 2-byte alignment.
    std::vector<std::uint8_t> shifted{0};
    const GeoBytes data = GeoBytes().Record({{1, 1}}).Terminator();
    shifted.insert(shifted.end(), data.Bytes().begin(), data.Bytes().end());
    EXPECT_TRUE(Walk(std::span<const std::uint8_t>(shifted).subspan(1)).empty());
}

} // namespace
