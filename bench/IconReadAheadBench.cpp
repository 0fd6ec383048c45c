// How long the first load of the program's icon waits for its images: read
// on the loading thread one after the other, as without a read-ahead, and
// read ahead with each image on a thread of its own and taken at once (the
// longest wait a start can see, with the threads' start included).
#include "resources/CommandIds.h"
#include "ui/draw/IconImages.h"
#include "ui/draw/IconReadAhead.h"

#include <QImage>
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

void IconImagesOnOneThread(benchmark::State& state)
{
    for (auto _ : state) {
        const std::vector<QImage> images = ui::ReadIconImages(resources::kIconName);
        benchmark::DoNotOptimize(images.data());
    }
}
BENCHMARK(IconImagesOnOneThread)->Unit(benchmark::kMicrosecond)->UseRealTime();

void IconImagesReadAhead(benchmark::State& state)
{
    for (auto _ : state) {
        const ui::IconReadAhead ahead(resources::kIconName);
        const std::optional<std::vector<QImage>> images = ui::TakeReadAheadImages(resources::kIconName);
        benchmark::DoNotOptimize(images->data());
    }
}
BENCHMARK(IconImagesReadAhead)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
