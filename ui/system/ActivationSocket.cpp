#include "ui/system/ActivationSocket.h"

#include <QSocketNotifier>
#include <QThread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace ui {

namespace {

constexpr char kActivateLine[] = "activate\n";
constexpr char kDoneLine[] = "done\n";
// No request is longer; a peer that sends more without a line end is dropped.
constexpr std::size_t kLongestLine = 64;
constexpr int kBacklog = 8;

std::optional<sockaddr_un> AddressOf(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

// Whether the process at the other end of a connected socket is this user's.
bool PeerIsSameUser(int fd)
{
    ucred peer{};
    socklen_t length = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof(peer) &&
           peer.uid == ::getuid();
}

// Waits for the events on fd until the deadline; false on a timeout or error.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(deadline.remainingTime()));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool WriteAll(int fd, const char* text, std::size_t length, const QDeadlineTimer& deadline)
{
    while (length > 0) {
        const ssize_t written = ::send(fd, text, length, MSG_NOSIGNAL);
        if (written > 0) {
            text += written;
            length -= static_cast<std::size_t>(written);
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else if (written < 0 && errno == EAGAIN) {
            if (!WaitFor(fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

struct ActivationListener::Request {
    explicit Request(int fd) : socket(fd) {}
    Descriptor socket;
    std::unique_ptr<QSocketNotifier> notifier;
    std::string line;
};

ActivationListener::ActivationListener(const std::string& path, std::function<void()> handler)
    : path_(path), handler_(std::move(handler))
{
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address)
        return;
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0)
        return;
    // The socket file takes its mode from the socket when it is bound: only
    // the user may connect, whatever the process's umask.
    if (::fchmod(socket.get(), S_IRUSR | S_IWUSR) != 0)
        return;
    ::unlink(path.c_str());
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0)
        return;
    if (::listen(socket.get(), kBacklog) != 0) {
        ::unlink(path.c_str());
        return;
    }
    listening_.emplace(socket.release());
    notifier_ = std::make_unique<QSocketNotifier>(listening_->get(), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Accept(); });
}

ActivationListener::~ActivationListener()
{
    if (Listening())
        ::unlink(path_.c_str());
}

void ActivationListener::Accept()
{
    for (;;) {
        Descriptor socket(::accept4(listening_->get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (socket.get() < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // EAGAIN: none left; anything else: tried again on the next notice
        }
        if (!PeerIsSameUser(socket.get()))
            continue;
        auto request = std::make_unique<Request>(socket.release());
        request->notifier = std::make_unique<QSocketNotifier>(request->socket.get(), QSocketNotifier::Read);
        Request& added = *requests_.emplace_back(std::move(request));
        QObject::connect(added.notifier.get(), &QSocketNotifier::activated, added.notifier.get(),
                         [this, &added] { Read(added); });
    }
}

void ActivationListener::Read(Request& request)
{
    char buffer[kLongestLine];
    for (;;) {
        const ssize_t got = ::recv(request.socket.get(), buffer, sizeof(buffer), 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && errno == EAGAIN)
            return; // the rest of the line comes later
        if (got <= 0) {
            Finish(request); // the peer went, or the socket failed
            return;
        }
        request.line.append(buffer, static_cast<std::size_t>(got));
        if (request.line.find('\n') != std::string::npos || request.line.size() >= kLongestLine)
            break;
    }
    // The first line is the request; anything after it is not read.
    const std::size_t end = request.line.find('\n');
    const bool activate = end != std::string::npos && request.line.compare(0, end + 1, kActivateLine) == 0;
    if (activate)
        WriteAll(request.socket.get(), kDoneLine, sizeof(kDoneLine) - 1, QDeadlineTimer(0));
    Finish(request);
    // Run last: the handler may run an event loop of its own.
    if (activate && handler_)
        handler_();
}

void ActivationListener::Finish(Request& request)
{
    // The notifier is inside its own signal: it goes once the signal is done.
    request.notifier->setEnabled(false);
    request.notifier.release()->deleteLater();
    requests_.remove_if([&request](const std::unique_ptr<Request>& held) { return held.get() == &request; });
}

bool AskToActivate(const std::string& path, const QDeadlineTimer& deadline)
{
    const std::optional<sockaddr_un> address = AddressOf(path);
    if (!address)
        return false;
    // The holder may have taken the lock and not yet be listening.
    while (!deadline.hasExpired()) {
        Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (socket.get() < 0)
            return false;
        if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
            QThread::msleep(20);
            continue;
        }
        if (!PeerIsSameUser(socket.get()) || !WriteAll(socket.get(), kActivateLine, sizeof(kActivateLine) - 1, deadline))
            return false;
        std::string answer;
        char buffer[kLongestLine];
        while (answer.find('\n') == std::string::npos && answer.size() < kLongestLine) {
            const ssize_t got = ::recv(socket.get(), buffer, sizeof(buffer), 0);
            if (got > 0)
                answer.append(buffer, static_cast<std::size_t>(got));
            else if (got < 0 && errno == EINTR)
                continue;
            else if (got < 0 && errno == EAGAIN && WaitFor(socket.get(), POLLIN, deadline))
                continue;
            else
                break;
        }
        return answer == kDoneLine;
    }
    return false;
}

} // namespace ui
