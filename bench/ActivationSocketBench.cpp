// A later start's activation request to the running copy over the local
// socket, when there is no session bus: connect, "activate", "done", as the
// second start waits for it (the listener served by this thread's event loop).
#include "ui/system/ActivationSocket.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <future>

namespace {

void ActivationRoundTrip(benchmark::State& state)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("copy.socket").toStdString();
    int activations = 0;
    ui::ActivationListener listener(path, [&] { ++activations; });
    if (!listener.Listening()) {
        state.SkipWithError("no socket");
        return;
    }
    for (auto _ : state) {
        auto answer = std::async(std::launch::async, [&] { return ui::AskToActivate(path, QDeadlineTimer(5000)); });
        while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        if (!answer.get())
            state.SkipWithError("not answered");
    }
    benchmark::DoNotOptimize(activations);
}
BENCHMARK(ActivationRoundTrip)->Unit(benchmark::kMicrosecond);

} // namespace
