// What the start's font warm-up takes off the main thread: reading the
// system's font configuration and its font caches, as the first text of a
// process does (a fresh configuration each time; the process's own stays).
#include <benchmark/benchmark.h>

#include <fontconfig/fontconfig.h>

namespace {

void FontConfigurationRead(benchmark::State& state)
{
    for (auto _ : state) {
        FcConfig* config = FcInitLoadConfigAndFonts();
        benchmark::DoNotOptimize(config);
        if (config)
            FcConfigDestroy(config);
    }
}
BENCHMARK(FontConfigurationRead)->Unit(benchmark::kMillisecond);

} // namespace
