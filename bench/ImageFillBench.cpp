// Filling a window's new backing store with its background: the buffer is
// fresh shared memory, as the window system's store is, so the fill is
// mostly the first touch of its pages. The toolkit's fill on one thread
// against ui::FillImage, at the sizes of bench/measure.sh's windows.
#include "ui/draw/ImageFill.h"

#include <QColor>
#include <QImage>
#include <benchmark/benchmark.h>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// An image over a fresh shared buffer, made and dropped outside the timing.
class FreshSharedImage {
public:
    FreshSharedImage(int width, int height) : bytes_(static_cast<std::size_t>(width) * height * 4)
    {
        const int fd = memfd_create("fill-bench", 0);
        if (fd < 0 || ftruncate(fd, static_cast<off_t>(bytes_)) != 0)
            return;
        bits_ = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        close(fd);
        if (bits_ == MAP_FAILED)
            bits_ = nullptr;
        else
            image_ = QImage(static_cast<uchar*>(bits_), width, height, width * 4, QImage::Format_RGB32);
    }
    ~FreshSharedImage()
    {
        image_ = QImage();
        if (bits_)
            munmap(bits_, bytes_);
    }
    QImage& Image() { return image_; }

private:
    std::size_t bytes_;
    void* bits_ = nullptr;
    QImage image_;
};

template <bool Shared>
void FillFreshStore(benchmark::State& state)
{
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const QColor background(0, 0, 255);
    for (auto _ : state) {
        state.PauseTiming();
        {
            FreshSharedImage store(width, height);
            state.ResumeTiming();
            if (Shared)
                ui::FillImage(store.Image(), background);
            else
                store.Image().fill(background);
            benchmark::DoNotOptimize(store.Image().constBits());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

void FillFreshStoreOneThread(benchmark::State& state) { FillFreshStore<false>(state); }
void FillFreshStoreShared(benchmark::State& state) { FillFreshStore<true>(state); }
BENCHMARK(FillFreshStoreOneThread)->Args({1280, 800})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FillFreshStoreShared)->Args({1280, 800})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
