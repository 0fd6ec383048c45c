// The program's icon read from its resources, as the start reads it: its
// images decoded as PNG and nothing else, against QIcon::addFile, which also
// asks the reader to detect each file's format (and so, once per process,
// loads every image format plugin). Each read is a fresh icon, as the start's
// one read is.
#include "resources/CommandIds.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>
#include <benchmark/benchmark.h>

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

QString IconPath(int size) { return QStringLiteral(":/ICON/%1_%2.png").arg(resources::kIconName).arg(size); }

QIcon ReadAsPng()
{
    QIcon icon;
    for (int size : kIconSizes) {
        QImageReader reader(IconPath(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon ReadByFile()
{
    QIcon icon;
    for (int size : kIconSizes)
        icon.addFile(IconPath(size), QSize(size, size));
    return icon;
}

void IconReadAsPng(benchmark::State& state)
{
    for (auto _ : state) {
        QIcon icon = ReadAsPng();
        benchmark::DoNotOptimize(icon.cacheKey());
    }
}
BENCHMARK(IconReadAsPng)->Unit(benchmark::kMicrosecond);

void IconReadByFile(benchmark::State& state)
{
    for (auto _ : state) {
        QIcon icon = ReadByFile();
        // addFile decodes when the icon is first drawn: one size is drawn.
        benchmark::DoNotOptimize(icon.pixmap(32).cacheKey());
    }
}
BENCHMARK(IconReadByFile)->Unit(benchmark::kMicrosecond);

} // namespace
