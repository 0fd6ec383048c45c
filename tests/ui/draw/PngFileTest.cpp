// PNG files written through libpng must hold exactly the pixels that Qt's
// own writer would have written: both files are decoded and compared.
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/draw/PngFile.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

namespace {

using ui::PngCompression;

// A picture like a map: filled areas, outlines, a dotted line and text.
ui::Bitmap DrawnPicture(int width, int height)
{
    ui::DrawingSurface surface(ui::Bitmap::Create(width, height));
    surface.FillRect(ui::Rect{0, 0, width, height}, ui::Brush{ui::RGB(0, 0, 192), false});
    const ui::Selection brush = surface.SelectBrush(ui::Brush{ui::RGB(0, 192, 0), false});
    const ui::Point land[] = {{width / 8, height / 5}, {width / 2, height / 9}, {width * 3 / 4, height * 4 / 5},
                              {width / 5, height * 2 / 3}};
    surface.Polygon(land);
    const ui::Selection pen = surface.SelectPen(ui::Pen{ui::PenStyle::Dotted, 1, ui::RGB(128, 128, 128)});
    surface.Line(ui::Point{0, height / 2}, ui::Point{width, height / 2});
    surface.TextOut(width / 3, height / 3, "Orla Vex 12:30");
    return surface.SelectedBitmap();
}

ui::Bitmap NoisePicture(int width, int height)
{
    ui::Bitmap bitmap = ui::Bitmap::Create(width, height);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.Image().setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    return bitmap;
}

std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 | std::uint32_t{bytes[at + 2]} << 8 |
           bytes[at + 3];
}

// The file's IDAT chunks joined, inflated as one zlib stream with its
// checksum checked: the size of the scanlines (at most mostBytes), or -1
// when the stream is not whole and valid or a chunk's checksum is wrong.
long InflatedSize(const std::string& path, std::size_t mostBytes)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    std::vector<unsigned char> stream;
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = BigEndian(bytes, at);
        if (at + 12 + length > bytes.size())
            return -1;
        const uLong crc = crc32(0, bytes.data() + at + 4, 4 + length);
        if (crc != BigEndian(bytes, at + 8 + length))
            return -1;
        if (std::equal(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8, "IDAT"))
            stream.insert(stream.end(), bytes.begin() + static_cast<long>(at) + 8,
                          bytes.begin() + static_cast<long>(at + 8 + length));
        at += 12 + length;
    }
    std::vector<unsigned char> out(mostBytes + 1);
    uLongf size = out.size();
    if (uncompress(out.data(), &size, stream.data(), stream.size()) != Z_OK)
        return -1;
    return static_cast<long>(size);
}

class PngFileTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return folder_.filePath(name).toStdString(); }

    // Our file against Qt's, decoded; the failure message names the case.
    void ExpectSamePixelsAsQt(const ui::Bitmap& bitmap, const PngCompression& compression, const std::string& name)
    {
        const std::string ours = Path("ours.png");
        ASSERT_EQ(ui::WritePng(bitmap, ours, compression), "") << name;
        ASSERT_TRUE(QImageWriter(folder_.filePath("qt.png")).write(bitmap.Image())) << name;
        const QImage decodedOurs(QString::fromStdString(ours));
        const QImage decodedQt(folder_.filePath("qt.png"));
        ASSERT_FALSE(decodedOurs.isNull()) << name;
        EXPECT_FALSE(decodedOurs.hasAlphaChannel()) << name;
        EXPECT_EQ(decodedOurs.convertToFormat(QImage::Format_RGB32), decodedQt.convertToFormat(QImage::Format_RGB32))
            << name;
        const long scanlines = static_cast<long>(bitmap.Height()) * (1 + 3 * bitmap.Width());
        EXPECT_EQ(InflatedSize(ours, static_cast<std::size_t>(scanlines)), scanlines) << name;
    }

    QTemporaryDir folder_;
};

TEST_F(PngFileTest, EveryCompressionWritesQtsPixels)
{
    struct Case {
        const char* name;
        ui::Bitmap bitmap;
    };
    const Case pictures[] = {
        {"map-like 640x400", DrawnPicture(640, 400)},
        {"map-like 333x71 (odd width)", DrawnPicture(333, 71)},
        {"noise 97x61", NoisePicture(97, 61)},
        {"one pixel", NoisePicture(1, 1)},
        // Rows enough for several pieces when deflated on threads.
        {"map-like 1500x400", DrawnPicture(1500, 400)},
        {"noise 700x300", NoisePicture(700, 300)},
    };
    const PngCompression choices[] = {
        {},
        {PngCompression::Filter::None, PngCompression::Strategy::Default, 9},
        {PngCompression::Filter::Up, PngCompression::Strategy::Rle, 1},
        {PngCompression::Filter::Paeth, PngCompression::Strategy::Filtered, 6},
        {PngCompression::Filter::Adaptive, PngCompression::Strategy::HuffmanOnly, 6},
        {PngCompression::Filter::Average, PngCompression::Strategy::Rle, 0},
        // libpng's one stream, and pieces joined from several threads.
        {PngCompression::Filter::Sub, PngCompression::Strategy::Rle, 6, 1},
        {PngCompression::Filter::Sub, PngCompression::Strategy::Rle, 6, 3},
        {PngCompression::Filter::Up, PngCompression::Strategy::Default, 9, 2},
        {PngCompression::Filter::None, PngCompression::Strategy::HuffmanOnly, 1, 5},
        {PngCompression::Filter::Up, PngCompression::Strategy::Filtered, 0, 0},
    };
    for (const Case& picture : pictures)
        for (const PngCompression& compression : choices)
            ExpectSamePixelsAsQt(picture.bitmap, compression,
                                 std::string(picture.name) + ", filter " +
                                     std::to_string(static_cast<int>(compression.filter)) + ", strategy " +
                                     std::to_string(static_cast<int>(compression.strategy)) + ", level " +
                                     std::to_string(compression.level) + ", threads " +
                                     std::to_string(compression.threads));
}

TEST_F(PngFileTest, ARowSourceGivesEachRowOnce)
{
    // Rows handed over by the caller one at a time, as a window is saved.
    const ui::Bitmap picture = DrawnPicture(200, 50);
    int asked = 0;
    const std::string error = ui::WritePng(
        200, 50,
        [&](int y) {
            EXPECT_EQ(y, asked++);
            return reinterpret_cast<const std::uint32_t*>(picture.Image().constScanLine(y));
        },
        Path("rows.png"));
    ASSERT_EQ(error, "");
    EXPECT_EQ(asked, 50);
    EXPECT_EQ(QImage(QString::fromStdString(Path("rows.png"))).convertToFormat(QImage::Format_RGB32),
              picture.Image());
}

TEST_F(PngFileTest, AFailedWriteSaysWhyAndLeavesNoFile)
{
    EXPECT_NE(ui::WritePng(DrawnPicture(10, 10), Path("no/such/folder/map.png")), "");
    EXPECT_NE(ui::WritePng(ui::Bitmap{}, Path("null.png")), "");
    EXPECT_FALSE(QFile::exists(folder_.filePath("null.png")));
}

// Opening a FIFO for writing waits for a reader; the writer must say no at
// once instead. If it waits, a reader is opened to set it free, so the test
// fails rather than hangs.
TEST_F(PngFileTest, AFifoIsRefusedWithoutWaitingForAReader)
{
    const std::string fifo = Path("pipe.png");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto write = std::async(std::launch::async, [&] { return ui::WritePng(DrawnPicture(10, 10), fifo); });
    if (write.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ADD_FAILURE() << "the write waited for a reader";
        char sink[4096];
        while (write.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready)
            (void)!::read(reader, sink, sizeof sink);
        ::close(reader);
    }
    EXPECT_NE(write.get(), "");
    struct stat status {};
    ASSERT_EQ(::stat(fifo.c_str(), &status), 0); // left where it was
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

} // namespace
