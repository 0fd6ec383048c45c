#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ui {

// The one running copy of the program in the user's session, so that two
// copies never undo each other's settings. The first start claims the
// program's name; a later start finds it held, asks the holder to come to
// the front, and ends without a window of its own.
//
// The name is claimed on the session bus (the program's application id as a
// well-known name, with the desktop's activation call on the object path
// made from it). Without a session bus, a lock file and a local socket in
// the user's runtime folder stand in for it: the lock decides who holds the
// name, the socket carries the request.
class RunningCopy {
public:
    enum class Claim {
        Held,       // this process is the running copy
        HandedOver, // another copy holds the name and came to the front
        Unanswered, // another copy holds the name but did not answer
    };

    // name: the application id ("org.orlavex.OrlaVex"). busAddress: the
    // session bus to use; empty for the session's own. Needs the window
    // system's session (a QApplication).
    explicit RunningCopy(const std::string& name, const std::string& busAddress = {});
    ~RunningCopy();
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    Claim Outcome() const;
    // For Unanswered: one line that says what was tried and what failed.
    const std::string& Problem() const;

    // While the name is held: what a later start's request does. It runs in
    // the event loop, once per request.
    void OnActivate(std::function<void()> handler);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace ui
