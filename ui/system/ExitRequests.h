#pragma once

#include <functional>
#include <memory>

namespace ui {

// Ways the program is asked to end from outside its windows: the end of the
// desktop session, and the termination signals SIGTERM, SIGINT and SIGHUP.
// While an object of this class lives, each of them calls the handler once
// control is back in the event loop, with what asked:
//   - a signal is caught by a handler that only writes to a pipe, which the
//     event loop reads, so that nothing runs inside the signal handler;
//   - the session manager's request to save (commitDataRequest) and the
//     application's end of its loop from outside (aboutToQuit) call it at
//     once, since the session may end the process right after.
// The handler may be called more than once; the program's own exit routine
// runs once whatever calls it.
class ExitRequests {
public:
    enum class Reason { Signal, SessionEnd };
    using Handler = std::function<void(Reason)>;

    explicit ExitRequests(Handler handler);
    ~ExitRequests(); // puts the signals' previous handling back
    ExitRequests(const ExitRequests&) = delete;
    ExitRequests& operator=(const ExitRequests&) = delete;

    // For tests: what the session manager's request to save does.
    void SimulateSessionEnd();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace ui
