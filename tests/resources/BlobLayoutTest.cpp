// Reads the committed data blobs from resources/data and checks that they
// have the layout the program expects and data of the right shape.

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// A file that cannot be opened fails the test but does not stop it: the stream iterators then
// yield an empty vector. Callers therefore need a size check before they index the result. Binary
// mode keeps every byte at its stored offset, with no newline translation.
Bytes readBlob(const std::string& name)
{
    std::ifstream in(std::string(ORLAVEX_DATA_DIR) + "/" + name, std::ios::binary);
    if (!in)
        ADD_FAILURE() << "cannot open " << name;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads a little-endian word and lets the cast restore the sign: bytes 54 C1 give 49492, which
// becomes -16044, and FF FF gives -1. There is no bounds check, so the caller must know that at +
// 1 lies inside the blob.
int16_t i16(const Bytes& b, size_t at)
{
    return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}

uint16_t u16(const Bytes& b, size_t at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// Builds the bits by shifting, so the result does not depend on the host's byte order, and copies
// them with memcpy, so the offset need not be aligned. The bytes are widened to unsigned first
// because shifting a large top byte by 24 would overflow an int.
float f32(const Bytes& b, size_t at)
{
    uint32_t bits = uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16
        | uint32_t(b[at + 3]) << 24;
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// PNG stores its integers with the high byte first, unlike the little-endian data blobs.
uint32_t be32(const Bytes& b, size_t at)
{
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8
        | uint32_t(b[at + 3]);
}

struct Point {
    int x, y;
    // Lets whole records be compared with EXPECT_EQ, since vector equality compares point by
    // point.
    bool operator==(const Point&) const = default;
};
using Record = std::vector<Point>;

// When parsing stops early, records holds what was read up to the fault and endOffset stays 0.
struct PointFile {
    std::vector<Record> records;
    size_t endOffset = 0;   // bytes up to and including the terminator
};

// Parses count/reserved/points records up to the FF FF FF FF terminator,
// flagging any layout fault on the way.
PointFile parsePoints(const std::string& name)
{
    PointFile pf;
    const Bytes b = readBlob(name);
    size_t pos = 0;
    while (true) {
        // Each round needs four bytes for the count and reserved words, so a file without a
        // terminator ends here instead of being read past its end.
        if (pos + 4 > b.size()) {
            ADD_FAILURE() << name << ": runs out before the terminator";
            return pf;
        }
        const int count = i16(b, pos);
        const int reserved = i16(b, pos + 2);
        pos += 4;
        if (count == -1) {
            EXPECT_EQ(reserved, -1) << name;
            break;
        }
        // These two checks only report. A nonzero reserved word does not end the parse, while a
        // bad count is caught by the next test.
        EXPECT_GT(count, 0) << name << " record " << pf.records.size();
        EXPECT_EQ(reserved, 0) << name << " record " << pf.records.size();
        // The sign is tested first, so a negative count is never turned into a huge size_t. Each
        // point takes 4 bytes: a count of 3 needs 12 more bytes after the record's header.
        if (count <= 0 || pos + 4 * size_t(count) > b.size()) {
            ADD_FAILURE() << name << ": bad record at byte " << pos - 4;
            return pf;
        }
        Record r;
        for (int k = 0; k < count; ++k, pos += 4)
            r.push_back({i16(b, pos), i16(b, pos + 2)});
        pf.records.push_back(std::move(r));
    }
    pf.endOffset = pos;
    // The padding is checked in two parts: the total length must divide by 16, and whatever
    // follows the terminator must be zero. A parse ending at byte 72 thus needs at least 8 zero
    // bytes, for a length of 80.
    EXPECT_EQ(b.size() % 16, 0u) << name << ": padded to a multiple of 16";
    EXPECT_LT(b.size(), 65536u) << name;
    EXPECT_TRUE(std::all_of(b.begin() + long(pos), b.end(), [](unsigned char c) { return c == 0; }))
        << name << ": padding after the terminator is not zero";
    return pf;
}

size_t pointCount(const PointFile& pf)
{
    size_t n = 0;
    for (const Record& r : pf.records)
        n += r.size();
    return n;
}

struct Box {
    int x0, x1, y0, y1;
};

// The record must not be empty, because its first point seeds the box. Records from parsePoints
// have at least one point. The edges are inclusive, so a single point gives a box of zero width
// and height.
Box bounds(const Record& r)
{
    Box b{r[0].x, r[0].x, r[0].y, r[0].y};
    for (const Point& p : r) {
        b.x0 = std::min(b.x0, p.x);
        b.x1 = std::max(b.x1, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// Shared edges count as inside, so a box lies inside itself. ContinentsComeFirstInOrder also calls
// this with the roles swapped, to test that a record's bounds cover a box.
bool inside(const Box& b, const Box& within)
{
    return b.x0 >= within.x0 && b.x1 <= within.x1 && b.y0 >= within.y0 && b.y1 <= within.y1;
}

// Closed segments ab and cd share a point.
bool touches(Point a, Point b, Point c, Point d)
{
    // Sign of the cross product: 1 when r lies to the left of the line from p to q, -1 to the
    // right, 0 on it. With the full 16-bit range a difference can reach 65535, whose square does
    // not fit a 32-bit int, hence long long.
    auto orient = [](Point p, Point q, Point r) {
        const long long v = (long long)(q.x - p.x) * (r.y - p.y) - (long long)(q.y - p.y) * (r.x - p.x);
        return (v > 0) - (v < 0);
    };
    // Tests only the bounding box of pq, so it says that r is on the segment only once orient has
    // given 0 for the same three points.
    auto onSeg = [](Point p, Point q, Point r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y
            && r.y <= std::max(p.y, q.y);
    };
    const int d1 = orient(c, d, a), d2 = orient(c, d, b), d3 = orient(a, b, c), d4 = orient(a, b, d);
    // A proper crossing has the ends of each segment on opposite sides of the other. For
    // (0,0)-(4,4) and (0,4)-(4,0) the signs are -1, 1, 1, -1, so both products are negative.
    if (d1 * d2 < 0 && d3 * d4 < 0)
        return true;
    // What remains is contact at an endpoint or overlap along one line, where at least one
    // orientation is 0.
    return (d1 == 0 && onSeg(c, d, a)) || (d2 == 0 && onSeg(c, d, b)) || (d3 == 0 && onSeg(a, b, c))
        || (d4 == 0 && onSeg(a, b, d));
}

// First pair of non-neighbouring edges of a closed ring that touch, or -1.
long firstSelfTouch(const Record& r)
{
    // The modulo adds the closing edge from the last point to the first, which the files do not
    // store as a repeated point. Rings of three points or fewer have no non-neighbouring edges and
    // give -1.
    const size_t n = r.size();
    for (size_t i = 0; i < n; ++i) {
        const Box bi = bounds({r[i], r[(i + 1) % n]});
        // Edge i + 1 shares a point with edge i and would always touch it, so the search starts at
        // i + 2. The last edge meets edge 0 in the same way and is skipped below. With n = 4 only
        // the pairs (0,2) and (1,3) are left.
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue;
            const Point c = r[j], d = r[(j + 1) % n];
            // Cheap rejection by bounding boxes, which matters because the number of pairs grows
            // with the square of the ring's size. The comparisons are strict, so boxes that merely
            // share an edge still get the exact test.
            if (std::max(c.x, d.x) < bi.x0 || std::min(c.x, d.x) > bi.x1 || std::max(c.y, d.y) < bi.y0
                || std::min(c.y, d.y) > bi.y1)
                continue;
            if (touches(r[i], r[(i + 1) % n], c, d))
                return long(i);
        }
    }
    return -1;
}

// ------------------------------------------------------------ point files

TEST(PointFiles, ParseCleanlyWithTerminatorAndPadding)
{
    for (const char* name : {"MAP_1.bin", "LAKE_MAP.bin", "BORDERS.bin", "DATELINE.bin"}) {
        SCOPED_TRACE(name);
        const PointFile pf = parsePoints(name);
        EXPECT_FALSE(pf.records.empty());
        for (const Record& r : pf.records)
            for (const Point& p : r) {
                // The x limit leaves room beyond 16000 because the land is clipped at -16044 and
                // 16044. A failed ASSERT leaves the whole test, so the first bad point ends the
                // run over all four files.
                ASSERT_GE(p.x, -16500);
                ASSERT_LE(p.x, 16500);
                ASSERT_GE(p.y, -16000);
                ASSERT_LE(p.y, 16000);
            }
    }
}

TEST(LandMap, SizeAndDensityMatchTheDesign)
{
    const PointFile pf = parsePoints("MAP_1.bin");
    const size_t points = pointCount(pf);
    // Both counts may differ by a tenth: 426 to 520 records and 13077 to 15981 points.
    EXPECT_NEAR(double(pf.records.size()), 473.0, 47.3);
    EXPECT_NEAR(double(points), 14529.0, 1452.9);
    // The used length is 4 bytes per record, 4 per point and 4 for the terminator. With 473
    // records and 14529 points that is 60012, but counts near the upper tolerances would pass
    // 65536, so the size needs its own check.
    EXPECT_LT(pf.endOffset, 65536u);

    // Spacing measured with latitude at half weight (the map is 2:1).
    std::vector<double> gaps;
    // Only stored neighbours are measured, not the closing edge of a ring. A step of 24 in x and
    // 20 in y counts as hypot(24, 10) = 26.
    for (const Record& r : pf.records)
        for (size_t k = 1; k < r.size(); ++k)
            gaps.push_back(std::hypot(r[k].x - r[k - 1].x, (r[k].y - r[k - 1].y) / 2.0));
    ASSERT_FALSE(gaps.empty());
    // Puts just the middle element in its sorted place, which is all the median needs. The list
    // must not be empty, as asserted above.
    std::nth_element(gaps.begin(), gaps.begin() + long(gaps.size() / 2), gaps.end());
    const double median = gaps[gaps.size() / 2];
    EXPECT_GE(median, 25.0);
    EXPECT_LE(median, 35.0);
}

TEST(LandMap, ContinentsComeFirstInOrder)
{
    const PointFile pf = parsePoints("MAP_1.bin");
    // Seven records are matched with the table and at least one island has to follow. The fixed
    // indices below rely on this check as well.
    ASSERT_GE(pf.records.size(), 8u);
    // Rough boxes (map units) each leading record must lie in and span.
    struct Expect {
        const char* what;
        Box within;
        Box spans;   // a box the record's bounds must cover
    };
    const Expect table[] = {
        {"Americas", {-15500, -2500, -10000, 13500}, {-14000, -6000, -9000, 12000}},
        {"Greenland", {-7000, -900, 10000, 15000}, {-5000, -2000, 11000, 14500}},
        {"Africa", {-2000, 5000, -6500, 7000}, {-1000, 4500, -6000, 6000}},
        {"Eurasia", {-1500, 16044, 0, 14500}, {0, 16000, 2000, 13000}},
        {"north-east Asia", {-16044, -15000, 10500, 13000}, {-16000, -15500, 11500, 12000}},
        {"Australia", {9500, 14000, -7500, -1500}, {10500, 13500, -6500, -2500}},
        {"Antarctica", {-16000, 16000, -16000, -10500}, {-16000, 16000, -16000, -12000}},
    };
    for (size_t i = 0; i < std::size(table); ++i) {
        SCOPED_TRACE(table[i].what);
        const Box b = bounds(pf.records[i]);
        EXPECT_TRUE(inside(b, table[i].within)) << b.x0 << ".." << b.x1 << ", " << b.y0 << ".." << b.y1;
        EXPECT_TRUE(inside(table[i].spans, b)) << b.x0 << ".." << b.x1 << ", " << b.y0 << ".." << b.y1;
    }
    // The two parts of Eurasia meet exactly at the clip lines.
    EXPECT_EQ(bounds(pf.records[3]).x1, 16044);
    EXPECT_EQ(bounds(pf.records[4]).x0, -16044);
    // Everything after is an island, smaller than Australia.
    const Box au = bounds(pf.records[5]);
    // Starts at 7 because record 6 is Antarctica, which is far wider than Australia. Size here
    // means the area of the bounding box, not of the land.
    for (size_t i = 7; i < pf.records.size(); ++i) {
        const Box b = bounds(pf.records[i]);
        ASSERT_LT(double(b.x1 - b.x0) * (b.y1 - b.y0), double(au.x1 - au.x0) * (au.y1 - au.y0)) << i;
    }
}

TEST(LandMap, AntarcticaIsClosedAlongTheBottomEdge)
{
    const PointFile pf = parsePoints("MAP_1.bin");
    ASSERT_GE(pf.records.size(), 7u);
    const Record& r = pf.records[6];
    // Ends by going down the eastern edge and back along y = -16000; the
    // ring then closes from (-16000, -16000) to its first point.
    ASSERT_GE(r.size(), 4u);
    // The parentheses around the Point keep the preprocessor from splitting the macro's arguments
    // at the comma inside the braces.
    EXPECT_EQ(r[r.size() - 2], (Point{16000, -16000}));
    EXPECT_EQ(r.back(), (Point{-16000, -16000}));
    EXPECT_EQ(r.front().x, -16000);
    EXPECT_EQ(r[r.size() - 3].x, 16000);
    for (size_t k = 0; k + 2 < r.size(); ++k)
        ASSERT_GT(r[k].y, -16000) << "only the closing edge runs along the bottom";
}

// Only land and lakes are closed rings. Border lines and the date line are open, so the closing
// edge assumed by firstSelfTouch would be false for them.
TEST(LandAndLakes, RingsDoNotTouchThemselves)
{
    for (const char* name : {"MAP_1.bin", "LAKE_MAP.bin"}) {
        const PointFile pf = parsePoints(name);
        for (size_t i = 0; i < pf.records.size(); ++i) {
            const Record& r = pf.records[i];
            const long at = firstSelfTouch(r);
            // On failure the index is that of the first edge of the touching pair, and the message
            // gives the map position where that edge starts.
            EXPECT_EQ(at, -1) << name << " record " << i << " near (" << r[size_t(std::max(at, 0L))].x
                              << ", " << r[size_t(std::max(at, 0L))].y << ")";
        }
    }
}

TEST(LakeMap, SevenLakesInOrder)
{
    const PointFile pf = parsePoints("LAKE_MAP.bin");
    struct Expect {
        const char* what;
        Box within;
        // A lower limit on detail: a lake drawn with too few points could still lie inside its
        // box.
        size_t minPoints;
    };
    const Expect table[] = {
        {"Superior, Michigan, Huron", {-8300, -7000, 7300, 8800}, 60},
        {"Erie", {-7500, -6950, 7300, 7700}, 8},
        {"Ontario", {-7150, -6700, 7650, 7950}, 6},
        {"small lake", {-9000, -6500, 7000, 9200}, 3},
        {"small lake", {-9000, -6500, 7000, 9200}, 3},
        {"Caspian", {4000, 5000, 6400, 8450}, 60},
        {"Aral", {5100, 5600, 7750, 8400}, 20},
    };
    // Has to be fatal, since the loop indexes the records by table row.
    ASSERT_EQ(pf.records.size(), std::size(table));
    for (size_t i = 0; i < std::size(table); ++i) {
        SCOPED_TRACE(table[i].what);
        const Box b = bounds(pf.records[i]);
        EXPECT_TRUE(inside(b, table[i].within)) << b.x0 << ".." << b.x1 << ", " << b.y0 << ".." << b.y1;
        EXPECT_GE(pf.records[i].size(), table[i].minPoints);
    }
}

TEST(Borders, OpenLinesOfTheExpectedSize)
{
    const PointFile pf = parsePoints("BORDERS.bin");
    const size_t points = pointCount(pf);
    EXPECT_GE(points, 7000u);
    EXPECT_LE(points, 9000u);
    EXPECT_GE(pf.records.size(), 100u);
    for (size_t i = 0; i < pf.records.size(); ++i) {
        const Record& r = pf.records[i];
        // The parser accepts a record of one point, but a line needs two.
        ASSERT_GE(r.size(), 2u) << i;
        EXPECT_NE(r.front(), r.back()) << "border line " << i << " is closed";
        // A line that crossed the map's side edge without being split would step from about 16000
        // to about -16000, a difference near 32000. Steps of half the map's width or more are
        // therefore refused.
        for (size_t k = 1; k < r.size(); ++k)
            ASSERT_LT(std::abs(r[k].x - r[k - 1].x), 16000) << "line " << i << " jumps across the map";
    }
}

TEST(Dateline, ExactPolylines)
{
    const PointFile pf = parsePoints("DATELINE.bin");
    const std::vector<Record> expected = {
        {{-15991, 16000}, {-15991, 13244}, {-15022, 11911}, {-15022, 11555}, {-15999, 10577}},
        {{15999, 10577}, {15111, 9422}, {15999, 8533}},
        {{-15991, 8533}, {-15991, -888}, {-15333, -2844}, {-15333, -8000}, {-15991, -8888}, {-15991, -16000}},
    };
    ASSERT_EQ(pf.records.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(pf.records[i], expected[i]) << "line " << i;
    // 14 points take 56 bytes, three record headers 12 and the terminator 4.
    EXPECT_EQ(pf.endOffset, 72u);
}

// ------------------------------------------------------------ sun table

TEST(SunData, MeanYearHasTheRightShape)
{
    const Bytes b = readBlob("SUNDATA_1.bin");
    ASSERT_EQ(b.size(), 3072u);
    // 366 days of 8 bytes fill 2928 bytes, and the other 144 must be zero.
    EXPECT_TRUE(std::all_of(b.begin() + 366 * 8, b.end(), [](unsigned char c) { return c == 0; }));
    // Days count from 1, and each holds two floats, declination first. Day 60 has them at bytes
    // 472 and 476.
    auto decl = [&](int day) { return f32(b, size_t(day - 1) * 8); };
    auto eot = [&](int day) { return f32(b, size_t(day - 1) * 8 + 4); };

    // These hold days, not values. The strict comparisons below keep the earliest day when two are
    // equal.
    int maxDecl = 1, minDecl = 1, minEot = 1, maxEot = 1;
    for (int d = 1; d <= 366; ++d) {
        // A NaN fails these limits too, because it compares false with everything.
        ASSERT_LE(std::fabs(decl(d)), 23.5f) << d;
        ASSERT_LE(std::fabs(eot(d)), 17.0f) << d;
        if (decl(d) > decl(maxDecl)) maxDecl = d;
        if (decl(d) < decl(minDecl)) minDecl = d;
        if (eot(d) < eot(minEot)) minEot = d;
        if (eot(d) > eot(maxEot)) maxEot = d;
        // Day 1 has no predecessor here; the step from day 366 back to day 1 is not compared.
        if (d > 1) {
            EXPECT_LT(std::fabs(decl(d) - decl(d - 1)), 0.5f) << "declination jumps at day " << d;
            EXPECT_LT(std::fabs(eot(d) - eot(d - 1)), 0.6f) << "equation of time jumps at day " << d;
        }
    }
    EXPECT_NEAR(maxDecl, 172, 1);
    EXPECT_NEAR(minDecl, 355, 1);
    EXPECT_NEAR(minEot, 43, 3);
    EXPECT_NEAR(maxEot, 305, 3);

    // Rows of an older table of the same quantities; a modern mean year
    // differs by a fraction of a day.
    struct Row {
        int day;
        float decl, eot;
    };
    const Row rows[] = {
        {1, -23.2f, -3.2f},   {60, -8.2f, -12.4f}, {80, 0.0f, -7.8f},  {172, 23.5f, -1.4f},
        {266, 0.15f, 7.3f},   {267, -0.2f, 7.8f},  {305, -14.25f, 16.1f}, {355, -23.5f, 2.3f},
        {366, -23.1f, -2.6f},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(decl(r.day), r.decl, 0.8f) << "day " << r.day;
        EXPECT_NEAR(eot(r.day), r.eot, 0.7f) << "day " << r.day;
    }
}

// ------------------------------------------------------------ city table

TEST(CityData, RecordsMatchTheTable)
{
    const Bytes b = readBlob("CITYDATA_1.bin");
    // A record is 40 bytes of name, two 4-byte floats, a 2-byte zone, one marker byte and 6 rule
    // bytes, 57 in all. The 29 records fill 1653 bytes.
    constexpr size_t kRecord = 57, kCount = 29;
    ASSERT_GE(b.size(), kRecord * kCount);
    EXPECT_TRUE(std::all_of(b.begin() + long(kRecord * kCount), b.end(), [](unsigned char c) { return c == 0; }));

    using Rule = std::array<int, 6>;
    const Rule eu{32, 0, 3, 32, 0, 10}, us{2, 0, 3, 1, 0, 11}, none{99, 99, 99, 99, 99, 99};
    struct City {
        const char* name;
        float lat, lon;
        int zone;
        Rule rule;
    };
    // Row i is compared with record i, so the order must be that of the file. A new city needs a
    // larger kCount as well: too many rows do not compile, and too few leave rows with a null
    // name.
    const City cities[kCount] = {
        {"Athens, Greece", 37.97f, 23.72f, 17, eu},
        {"Bangkok, Thailand", 13.75f, 100.5f, 8, none},
        {"Beijing, China", 39.92f, 116.42f, 6, none},
        {"Berlin, Germany", 52.5f, 13.42f, 18, eu},
        {"Bombay, India", 19.0f, 72.8f, 11, none},
        {"Chicago, Illinois", 41.83f, -87.62f, 26, us},
        {"Frankfort, Germany", 50.12f, 8.68f, 18, eu},
        {"Hong Kong", 22.18f, 114.23f, 6, none},
        {"Honolulu, Hawaii", 21.3f, -157.83f, 30, none},
        {"Jerusalem, Israel", 31.78f, 35.17f, 17, {4, 5, 3, 32, 0, 10}},
        {"Johannesburg, South Africa", -26.2f, 28.07f, 17, none},
        {"London, England", 51.53f, -0.08f, 19, eu},
        {"Los Angeles, California", 34.05f, -118.25f, 28, us},
        {"Madrid, Spain", 40.43f, -3.7f, 18, eu},
        {"Mexico City, Mexico", 19.43f, -99.12f, 26, none},
        {"Corvanton, Wisconsin", 43.03f, -87.92f, 26, us},
        {"Moscow, Russia", 55.75f, 37.6f, 16, none},
        {"New York, New York", 40.78f, -73.97f, 25, us},
        {"Palm Desert, California", 33.68f, -116.25f, 28, us},
        {"Paris, France", 48.8f, 2.33f, 18, eu},
        {"Prague, Czech Republic", 50.08f, 14.43f, 18, eu},
        {"Reykjavik, Iceland", 64.07f, -21.97f, 19, none},
        {"Rome, Italy", 41.9f, 12.45f, 18, eu},
        {"Santiago, Chile", -33.47f, -70.75f, 24, {1, 6, 9, 1, 6, 4}},
        {"Sydney, Australia", -34.0f, 151.0f, 2, {1, 0, 10, 1, 0, 4}},
        {"Tokyo, Japan", 35.67f, 139.75f, 4, none},
        {"Warsaw, Poland", 52.23f, 21.0f, 18, eu},
        {"Washington, DC", 38.88f, -77.03f, 25, us},
        {"Zurich, Switzerland", 47.35f, 8.52f, 18, eu},
    };
    for (size_t i = 0; i < kCount; ++i) {
        const City& c = cities[i];
        SCOPED_TRACE(c.name);
        const size_t at = i * kRecord;
        // The length is capped at 40 because a name that fills its field has no terminating zero.
        // Without the cap the scan would run on into the latitude.
        const std::string name(reinterpret_cast<const char*>(&b[at]), strnlen(reinterpret_cast<const char*>(&b[at]), 40));
        EXPECT_EQ(name, c.name);
        EXPECT_TRUE(std::all_of(b.begin() + long(at + name.size()), b.begin() + long(at + 40),
                                [](unsigned char ch) { return ch == 0; }));
        // Compared exactly: the file must hold the very float that the decimal literal rounds to.
        // Since 57 is odd, most of these floats are unaligned, as with the latitude of record 1 at
        // byte 97.
        EXPECT_EQ(f32(b, at + 40), c.lat);
        EXPECT_EQ(f32(b, at + 44), c.lon);
        EXPECT_EQ(u16(b, at + 48), c.zone);
        EXPECT_EQ(b[at + 50], 'v');
        for (size_t k = 0; k < 6; ++k)
            EXPECT_EQ(b[at + 51 + k], c.rule[k]) << "rule byte " << k;
    }
}

// ------------------------------------------------------------ icons

TEST(Icon, ImagesHaveTheirSizesAndATransparentBackground)
{
    const struct {
        const char* file;
        uint32_t size;
        int colourType;   // 3 = palette (with tRNS), 6 = RGBA
    } pngs[] = {
        {"rezicon_16.png", 16, 6},
        {"rezicon_22.png", 22, 6},
        {"rezicon_24.png", 24, 6},
        {"rezicon_32.png", 32, 3},
        {"rezicon_48.png", 48, 6},
        {"rezicon_64.png", 64, 6},
        {"rezicon_128.png", 128, 6},
        {"rezicon_256.png", 256, 6},
    };
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (const auto& p : pngs) {
        SCOPED_TRACE(p.file);
        const Bytes b = readBlob(p.file);
        // 33 bytes cover the 8-byte signature and the complete IHDR chunk: length 4, type 4, data
        // 13 and checksum 4. The fixed offsets below stay within them.
        ASSERT_GT(b.size(), 33u);
        EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), b.begin()));
        EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "IHDR");
        EXPECT_EQ(be32(b, 16), p.size);
        EXPECT_EQ(be32(b, 20), p.size);
        EXPECT_EQ(b[25], p.colourType);

        // The globe is opaque, the field around it shows what lies behind.
        const QImage image(QString::fromUtf8(ORLAVEX_DATA_DIR) + "/" + p.file);
        ASSERT_FALSE(image.isNull());
        const int last = int(p.size) - 1;
        // QImage::pixel gives a colour with alpha for palette images as well, so the 32-pixel icon
        // takes the same check as the RGBA ones.
        for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
        EXPECT_EQ(qAlpha(image.pixel(int(p.size) / 2, int(p.size) / 2)), 255);
    }

    const Bytes ico = readBlob("rezicon.ico");
    // 6 bytes of file header and 16 for the single directory entry come before the 40-byte bitmap
    // header.
    ASSERT_GE(ico.size(), 22u + 40u);
    EXPECT_EQ(u16(ico, 0), 0);   // reserved
    EXPECT_EQ(u16(ico, 2), 1);   // icon
    EXPECT_EQ(u16(ico, 4), 1);   // one image
    EXPECT_EQ(ico[6], 32);
    EXPECT_EQ(ico[7], 32);
    // The directory entry keeps the image's length and offset as 32-bit little-endian numbers, put
    // together here from two 16-bit halves. The image must end exactly where the file does.
    const uint32_t length = uint32_t(u16(ico, 14)) | uint32_t(u16(ico, 16)) << 16;
    const uint32_t offset = uint32_t(u16(ico, 18)) | uint32_t(u16(ico, 20)) << 16;
    EXPECT_EQ(offset + length, ico.size());
    EXPECT_EQ(u16(ico, offset + 14), 4) << "4 bits per pixel";
    // The AND mask (after the header, 16 palette entries and the 4-bit
    // pixels) leaves out the field: the first row's first pixel is masked,
    // the middle row's middle pixel is not.
    const uint32_t mask = offset + 40 + 16 * 4 + 32 * 32 / 2;
    ASSERT_EQ(mask + 32 * 4, ico.size());
    EXPECT_TRUE(ico[mask] & 0x80);
    // Row 16 starts 64 bytes into the mask, and its byte 2 holds pixels 16 to 23 with the leftmost
    // in the top bit. A set bit means transparent.
    EXPECT_FALSE(ico[mask + 16 * 4 + 2] & 0x80);
}

TEST(Icon, ScalableIconIsWellFormedAndDrawsTheOutlines)
{
    QFile file(QString::fromUtf8(ORLAVEX_DATA_DIR) + "/rezicon.svg");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Id of the latest g element that had one. A g without an id leaves it unchanged, so paths in
    // such a subgroup still count for the named group.
    QString group;
    int landPaths = 0;
    int lakePaths = 0;
    bool root = true;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (root) {
            EXPECT_EQ(xml.name(), QLatin1String("svg"));
            EXPECT_EQ(xml.attributes().value("viewBox"), QLatin1String("0 0 256 256"));
            root = false;
        }
        if (xml.name() == QLatin1String("g") && xml.attributes().hasAttribute("id"))
            group = xml.attributes().value("id").toString();
        if (xml.name() == QLatin1String("path")) {
            landPaths += group == "land";
            lakePaths += group == "lakes";
        }
    }
    // atEnd also turns true on a parse error, so the loop ends on malformed XML as it does on a
    // complete document. Only this check tells the two apart.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GE(landPaths, 10) << "the continents and the larger islands on the near side";
    EXPECT_GE(lakePaths, 2) << "the Caspian and the Aral Sea at least";
}

} // namespace
