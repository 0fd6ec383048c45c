#pragma once

#include "ui/profile/Descriptor.h"

#include <QDeadlineTimer>

#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

class QSocketNotifier;

namespace ui {

// The local stand-in for the session bus's activation call: a stream socket
// in the user's runtime folder on which the running copy accepts the one
// request "activate" from processes of the same user, and answers "done".
class ActivationListener {
public:
    // Listens at path, replacing a socket file that a copy which ended left
    // behind. Listening() tells whether it worked. The request runs handler
    // in the event loop of the thread that made the listener.
    ActivationListener(const std::string& path, std::function<void()> handler);
    // Stops listening and removes the socket file.
    ~ActivationListener();
    ActivationListener(const ActivationListener&) = delete;
    ActivationListener& operator=(const ActivationListener&) = delete;

    bool Listening() const { return listening_.has_value(); }

private:
    struct Request;
    void Accept();
    void Read(Request& request);
    void Finish(Request& request);

    std::string path_;
    std::function<void()> handler_;
    std::optional<Descriptor> listening_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::list<std::unique_ptr<Request>> requests_;
};

// A later start's request to the listener at path: true when it answered
// "done" before the deadline. A listener that is not there yet (its copy has
// the lock but is still starting) is tried again until the deadline.
bool AskToActivate(const std::string& path, const QDeadlineTimer& deadline);

} // namespace ui
