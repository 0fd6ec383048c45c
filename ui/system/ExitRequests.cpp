/*
 * Carries termination signals into the Qt event loop and joins them with the application's own end
 * events in one handler. A signal's number goes as one byte into a pipe, a socket notifier wakes
 * on the read end, and the lambda there calls the handler; session events call it directly. The
 * write end is one process-wide variable, so just one object at a time can receive signals.
 */
#include "ui/system/ExitRequests.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace ui {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe the signal handler writes to; -1 when none.
volatile sig_atomic_t signalPipeWrite = -1;

extern "C" void OnSignal(int number)
{
    const int fd = signalPipeWrite;
    if (fd < 0)
        return;
    const unsigned char byte = static_cast<unsigned char>(number);
    // Nothing to do about a full pipe: a request is already waiting.
    [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
}

} // namespace

struct ExitRequests::State {
    Handler handler;
    int pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    std::array<struct sigaction, kSignals.size()> previous{};
    // Declared last and so destroyed first, which cuts the connections before the handler they
    // call goes away.
    QObject context;
};

ExitRequests::ExitRequests(Handler handler) : state_(std::make_unique<State>())
{
    state_->handler = std::move(handler);
    if (::pipe2(state_->pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        // Set before the handlers are installed, so that the first signal already has somewhere to
        // write.
        signalPipeWrite = state_->pipe[1];
        state_->notifier = std::make_unique<QSocketNotifier>(state_->pipe[0], QSocketNotifier::Read);
        QObject::connect(state_->notifier.get(), &QSocketNotifier::activated, &state_->context, [state = state_.get()] {
            unsigned char bytes[16];
            // Empties the pipe, so that several signals waiting together make one call; the
            // non-blocking read ends the loop once nothing is left.
            while (::read(state->pipe[0], bytes, sizeof bytes) > 0) {
            }
            state->handler(Reason::Signal);
        });
        struct sigaction action {};
        action.sa_handler = &OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], &action, &state_->previous[i]);
    }
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(application, &QGuiApplication::commitDataRequest, &state_->context,
                         [state = state_.get()](QSessionManager&) { state->handler(Reason::SessionEnd); });
        QObject::connect(application, &QCoreApplication::aboutToQuit, &state_->context,
                         [state = state_.get()] { state->handler(Reason::SessionEnd); });
    }
}

ExitRequests::~ExitRequests()
{
    if (state_->pipe[1] >= 0) {
        // The old handling returns before the pipe closes; otherwise a late signal could write to
        // a descriptor number already in use elsewhere.
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], &state_->previous[i], nullptr);
        signalPipeWrite = -1;
        state_->notifier.reset();
        ::close(state_->pipe[0]);
        ::close(state_->pipe[1]);
    }
}

void ExitRequests::SimulateSessionEnd() { state_->handler(Reason::SessionEnd); }

} // namespace ui
