// Writing a map frame as a PNG file, as the render tool does: the filters
// and deflate strategies that libpng offers, next to Qt's own writer, and
// the same picture deflated in pieces on several threads and joined into
// one stream. The counter png_bytes is the size of the file. The render
// tool's choice (PngCompression's defaults) comes from these figures.
#include "GreenwichFrameInputs.h"
#include "map/FramePaint.h"
#include "resources/InstallResources.h"
#include "time/IntlSettings.h"
#include "ui/draw/Bitmap.h"
#include "ui/draw/DrawingSurface.h"
#include "ui/draw/PngFile.h"
#include "ui/system/SystemClock.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>

namespace {

using Filter = ui::PngCompression::Filter;
using Strategy = ui::PngCompression::Strategy;

// The default map (no borders, grid or date line) at 12:30 on 21 June, at
// 1920 x 1080 or, with a width of 7680, at 7680 x 4320.
const ui::Bitmap& MapFrame(int width)
{
    static std::map<int, ui::Bitmap> frames;
    auto found = frames.find(width);
    if (found != frames.end())
        return found->second;
    resources::InstallResources();
    const int height = width * 9 / 16;
    ui::DrawingSurface window(ui::Bitmap::Create(width, height));
    const ui::FixedClock clock(ui::LocalDateTime{2026, 6, 21, 0, 12, 30, 0, 0});
    const worldtime::IntlSettings intl;
    map::FramePaintInputs inputs = GreenwichFrameInputs(ui::Size{width, height}, clock, intl);
    map::FramePaintCache cache;
    map::PaintFrame(inputs, cache, window);
    return frames.emplace(width, window.SelectedBitmap()).first->second;
}

void PngWrite(benchmark::State& state)
{
    ui::PngCompression compression;
    const int width = static_cast<int>(state.range(0));
    compression.filter = static_cast<Filter>(state.range(1));
    compression.strategy = static_cast<Strategy>(state.range(2));
    compression.level = static_cast<int>(state.range(3));
    compression.threads = static_cast<int>(state.range(4));
    const ui::Bitmap& frame = MapFrame(width);
    const QTemporaryDir folder;
    const std::string path = folder.filePath("map.png").toStdString();
    for (auto _ : state) {
        const std::string error = ui::WritePng(frame, path, compression);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["png_bytes"] = static_cast<double>(QFileInfo(QString::fromStdString(path)).size());
}

void PngWriteByQt(benchmark::State& state)
{
    const QImage& image = MapFrame(1920).Image();
    const QTemporaryDir folder;
    const QString path = folder.filePath("map.png");
    for (auto _ : state) {
        QImageWriter writer(path);
        if (!writer.write(image)) {
            state.SkipWithError("Qt could not write the file");
            return;
        }
    }
    state.counters["png_bytes"] = static_cast<double>(QFileInfo(path).size());
}

void PngWriteChoices(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"width", "filter", "strategy", "level", "threads"});
    // filter: 0 none, 1 sub, 2 up, 3 average, 4 Paeth, 5 adaptive (libpng's
    // own choice per row); strategy: 0 default, 1 filtered, 2 Huffman only,
    // 3 RLE; threads: 1 is libpng's one stream, 0 one thread per processor.
    for (const int filter : {0, 1, 2, 4, 5})
        for (const int strategy : {0, 1, 3})
            benchmark->Args({1920, filter, strategy, 6, 1});
    for (const int level : {1, 3, 9})
        benchmark->Args({1920, 2, 3, level, 1});
    benchmark->Args({1920, 2, 2, 6, 1});
    // Pieces joined into one stream: the filters that need at most the row
    // above, the fast strategies, and how the time falls with threads.
    for (const int width : {1920, 7680}) {
        benchmark->Args({width, 1, 3, 6, 1});
        for (const int filter : {0, 1, 2})
            benchmark->Args({width, filter, 3, 6, 0});
        for (const int level : {1, 9})
            benchmark->Args({width, 1, 3, level, 0});
        benchmark->Args({width, 1, 0, 1, 0});
        benchmark->Args({width, 1, 2, 6, 0});
        for (const int threads : {2, 4, 8})
            benchmark->Args({width, 1, 3, 6, threads});
    }
}

} // namespace

BENCHMARK(PngWrite)->Apply(PngWriteChoices)->Unit(benchmark::kMillisecond);
BENCHMARK(PngWriteByQt)->Unit(benchmark::kMillisecond);
