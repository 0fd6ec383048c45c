// Choose City as the user opens it: from the click on a row's button of the
// Clocks dialog until the dialog is up with every city in its list (its
// window made, laid out and shown), and the Clocks dialog's own opening,
// which reads and sorts the names of the table.
#include "DetachedWindows.h"

#include "dialogs/ClockTransfer.h"
#include "dialogs/TClockDlg.h"
#include "resources/InstallResources.h"
#include "ui/dialog/Dialog.h"
#include "ui/resource/Resource.h"
#include "ui/window/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

// Calls back once a modal dialog of that caption is visible, polling from
// the event loop of whatever modal run is current.
void WhenUp(const QString& caption, std::function<void(QWidget&)> then)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, caption, then] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->windowTitle() != caption)
            return;
        poll->stop();
        poll->deleteLater();
        then(*modal);
    });
    poll->start(0);
}

class ClocksRig {
public:
    ClocksRig()
    {
        static const bool installed = (resources::InstallResources(), true);
        benchmark::DoNotOptimize(installed);
        owner_ = std::make_unique<ui::TWindow>(nullptr, "owner");
        owner_->Attr = {ui::WS_OVERLAPPEDWINDOW, 40, 30, 700, 600};
        ok_ = owner_->Create();
        cityRes_ = ui::LoadResource("CITYDATA_1", ui::RT_RCDATA);
        ok_ = ok_ && cityRes_;
        dialogs::InitClockTransfer(record_, dialogs::LoadClockChoiceTexts());
    }
    bool Ok() const { return ok_; }

    // Runs the Clocks dialog; the step runs once it is up and must close it.
    void Run(const std::function<void(dialogs::TClockDlg&, QWidget&)>& step)
    {
        auto* dialog =
            new dialogs::TClockDlg(owner_.get(), "ClockDlg", &helpFile_, 202, record_, cityRes_, helpTopic_);
        WhenUp("Specify Clocks", [dialog, step](QWidget& frame) { step(*dialog, frame); });
        ui::ExecDialog(dialog);
        DeleteDestroyedWindows();
    }

private:
    std::unique_ptr<ui::TWindow> owner_;
    ui::ResourceHandle cityRes_;
    dialogs::ClockTransferRecord record_;
    std::string helpFile_ = "OVEX1.HLP";
    std::uint32_t helpTopic_ = 202;
    bool ok_ = false;
};

void BM_ChooseCityDialogOpens(benchmark::State& state)
{
    ClocksRig rig;
    if (!rig.Ok()) {
        state.SkipWithError("no window or no city table");
        return;
    }
    int listed = 0;
    for (auto _ : state) {
        rig.Run([&](dialogs::TClockDlg& clocks, QWidget& clocksFrame) {
            QPointer<QWidget> frame(&clocksFrame);
            auto* button = qobject_cast<QAbstractButton*>(clocks.ControlWidget(401));
            QElapsedTimer timer;
            WhenUp("Choose City", [&](QWidget& choose) {
                state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
                if (auto* list = choose.findChild<QListWidget*>())
                    listed = list->count();
                choose.close();
                QTimer::singleShot(0, qApp, [frame] {
                    if (frame)
                        frame->close();
                });
            });
            timer.start();
            button->click();
        });
    }
    state.counters["cities"] = listed;
}
BENCHMARK(BM_ChooseCityDialogOpens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ClocksDialogOpens(benchmark::State& state)
{
    ClocksRig rig;
    if (!rig.Ok()) {
        state.SkipWithError("no window or no city table");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        rig.Run([&](dialogs::TClockDlg&, QWidget& frame) {
            state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
            frame.close();
        });
    }
}
BENCHMARK(BM_ClocksDialogOpens)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
