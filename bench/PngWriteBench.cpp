// Writing a map frame as a PNG file, as the render tool does: the filters
// and deflate strategies that libpng offers, next to Qt's own writer. The
// counter png_bytes is the size of the file. The render tool's choice
// (PngCompression's defaults) comes from these figures.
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

#include <string>

namespace {

using Filter = ui::PngCompression::Filter;
using Strategy = ui::PngCompression::Strategy;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

// The default map (no borders, grid or date line) at 12:30 on 21 June.
const ui::Bitmap& MapFrame()
{
    static const ui::Bitmap frame = [] {
        resources::InstallResources();
        ui::DrawingSurface window(ui::Bitmap::Create(kWidth, kHeight));
        const ui::FixedClock clock(ui::LocalDateTime{2026, 6, 21, 0, 12, 30, 0, 0});
        const worldtime::IntlSettings intl;
        map::FramePaintInputs inputs = GreenwichFrameInputs(ui::Size{kWidth, kHeight}, clock, intl);
        map::FramePaintCache cache;
        map::PaintFrame(inputs, cache, window);
        return window.SelectedBitmap();
    }();
    return frame;
}

void PngWrite(benchmark::State& state)
{
    ui::PngCompression compression;
    compression.filter = static_cast<Filter>(state.range(0));
    compression.strategy = static_cast<Strategy>(state.range(1));
    compression.level = static_cast<int>(state.range(2));
    const QTemporaryDir folder;
    const std::string path = folder.filePath("map.png").toStdString();
    for (auto _ : state) {
        const std::string error = ui::WritePng(MapFrame(), path, compression);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["png_bytes"] = static_cast<double>(QFileInfo(QString::fromStdString(path)).size());
}

void PngWriteByQt(benchmark::State& state)
{
    const QImage& image = MapFrame().Image();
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
    benchmark->ArgNames({"filter", "strategy", "level"});
    // filter: 0 none, 1 sub, 2 up, 3 average, 4 Paeth, 5 adaptive (libpng's
    // own choice per row); strategy: 0 default, 1 filtered, 2 Huffman only, 3 RLE.
    for (const int filter : {0, 1, 2, 4, 5})
        for (const int strategy : {0, 1, 3})
            benchmark->Args({filter, strategy, 6});
    for (const int level : {1, 3, 9})
        benchmark->Args({2, 3, level});
    benchmark->Args({2, 2, 6});
}

} // namespace

BENCHMARK(PngWrite)->Apply(PngWriteChoices)->Unit(benchmark::kMillisecond);
BENCHMARK(PngWriteByQt)->Unit(benchmark::kMillisecond);
