/*
 * Settles at construction whether this process is the running copy or hands its start over to
 * another. The session bus is tried first: owning the name is the claim, and a method call asks
 * the owner to come forward. If the bus cannot settle it, a lock file and a socket beside it in
 * the user's runtime folder do the same work. Requests that arrive later run the handler kept in
 * State, and the destructor gives up what was claimed.
 */
#include "ui/system/RunningCopy.h"

#include "ui/profile/Descriptor.h"
#include "ui/system/ActivationSocket.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QFile>
#include <QObject>
#include <QStandardPaths>
#include <QVariantMap>

#include <fcntl.h>
#include <sys/file.h>

#include <optional>
#include <utility>

namespace ui {

namespace {

// The desktop's interface for bringing a running program to the front.
const QString kApplicationInterface = QStringLiteral("org.freedesktop.Application");
const QString kActivate = QStringLiteral("Activate");
const QString kBusConnectionName = QStringLiteral("orlavex-running-copy");

// How long a later start waits for the running copy, which may be busy for
// a moment (a settings file locked by another process holds it for two
// seconds).
constexpr int kAnswerMilliseconds = 5000;

// Turns org.example.App into /org/example/App; the copy is needed because replace() changes the
// string in place.
QString ObjectPath(const QString& name) { return "/" + QString(name).replace('.', '/'); }

// The object a later start calls on the session bus.
class ActivationObject final : public QDBusVirtualObject {
public:
    explicit ActivationObject(std::function<void()>& handler) : handler_(handler) {}

    QString introspect(const QString&) const override
    {
        return QStringLiteral("<interface name=\"org.freedesktop.Application\">"
                              "<method name=\"Activate\"><arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/></method>"
                              "</interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != kApplicationInterface || message.member() != kActivate)
            return false;
        // The reply is sent first and the handler queued, so that the caller's wait does not
        // depend on how long the handler takes.
        connection.send(message.createReply());
        QMetaObject::invokeMethod(this, [this] { if (handler_) handler_(); }, Qt::QueuedConnection);
        return true;
    }

private:
    // Refers to the handler in State, so one set after the object was registered is still the one
    // called.
    std::function<void()>& handler_;
};

} // namespace

struct RunningCopy::State {
    // Stays Held when neither way can be used, so the program then runs without a claim.
    Claim outcome = Claim::Held;
    std::string problem;
    std::function<void()> handler;
    QString name;
    // On the session bus.
    std::optional<QDBusConnection> bus;
    std::unique_ptr<ActivationObject> object;
    // Without one.
    std::optional<Descriptor> lock;
    std::unique_ptr<ActivationListener> listener;

    bool ClaimOnBus(QDBusConnection connection);
    void ClaimLocally();
    void ServeLocally(const QString& socketPath);
    void AskLocally(const QString& socketPath);
};

// Returns whether the bus settled the matter, not whether this copy won: true also when another
// owns the name, false to let the lock file decide.
bool RunningCopy::State::ClaimOnBus(QDBusConnection connection)
{
    if (!connection.isConnected() || !connection.interface())
        return false;
    // Without queueing, a name already taken is reported at once; refusing replacement keeps a
    // later start from taking it over.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = connection.interface()->registerService(
        name, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid())
        return false;
    bus = connection;
    if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        object = std::make_unique<ActivationObject>(handler);
        bus->registerVirtualObject(ObjectPath(name), object.get(), QDBusConnection::SingleNode);
        return true;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(name, ObjectPath(name), kApplicationInterface, kActivate);
    // Activate takes one a{sv} argument, and the empty map supplies it.
    call << QVariantMap{};
    // Blocks this start for at most 5000 milliseconds; an error reply and a timeout both end as
    // Unanswered.
    const QDBusMessage answer = bus->call(call, QDBus::Block, kAnswerMilliseconds);
    if (answer.type() == QDBusMessage::ReplyMessage) {
        outcome = Claim::HandedOver;
    } else {
        outcome = Claim::Unanswered;
        problem = "a running copy holds the name " + name.toStdString() + " on the session bus but did not answer: " +
                  answer.errorMessage().toStdString();
    }
    return true;
}

void RunningCopy::State::ClaimLocally()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return; // nowhere to meet: this copy runs on its own
    const QString base = runtime + "/" + name;
    const QByteArray lockPath = QFile::encodeName(base + ".lock");
    // O_CLOEXEC matters for the claim: a started program that inherited this descriptor would keep
    // the lock after this copy ended.
    lock.emplace(::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (lock->get() < 0)
        return;
    // The lock is the claim: it is held for the whole run and let go by the
    // system however the process ends, so a copy that crashed leaves no
    // claim behind, only a socket file that the next holder replaces.
    if (::flock(lock->get(), LOCK_EX | LOCK_NB) == 0)
        ServeLocally(base + ".socket");
    else
        AskLocally(base + ".socket");
}

void RunningCopy::State::ServeLocally(const QString& socketPath)
{
    // The handler is looked up when a request comes, since OnActivate may set it after listening
    // began.
    listener = std::make_unique<ActivationListener>(QFile::encodeName(socketPath).toStdString(), [this] {
        if (handler)
            handler();
    });
}

void RunningCopy::State::AskLocally(const QString& socketPath)
{
    if (AskToActivate(QFile::encodeName(socketPath).toStdString(), QDeadlineTimer(kAnswerMilliseconds))) {
        outcome = Claim::HandedOver;
        return;
    }
    outcome = Claim::Unanswered;
    problem = "a running copy holds " + QFile::encodeName(socketPath).toStdString() + " but did not answer";
}

RunningCopy::RunningCopy(const std::string& name, const std::string& busAddress) : state_(std::make_unique<State>())
{
    state_->name = QString::fromStdString(name);
    const QDBusConnection connection = busAddress.empty()
                                           ? QDBusConnection::sessionBus()
                                           : QDBusConnection::connectToBus(QString::fromStdString(busAddress), kBusConnectionName);
    if (!state_->ClaimOnBus(connection))
        state_->ClaimLocally();
}

RunningCopy::~RunningCopy()
{
    // The object goes before the name, and its presence also shows that this copy registered the
    // name.
    if (state_->object)
        state_->bus->unregisterObject(ObjectPath(state_->name));
    if (state_->bus && state_->outcome == Claim::Held && state_->object)
        state_->bus->interface()->unregisterService(state_->name);
    // Closes just the connection opened here for a given address; the one from sessionBus() is
    // shared with the rest of the process.
    if (state_->bus && state_->bus->name() == kBusConnectionName)
        QDBusConnection::disconnectFromBus(kBusConnectionName);
}

RunningCopy::Claim RunningCopy::Outcome() const { return state_->outcome; }

const std::string& RunningCopy::Problem() const { return state_->problem; }

// Until a handler is set, a request runs nothing; passing an empty one returns to that state.
void RunningCopy::OnActivate(std::function<void()> handler) { state_->handler = std::move(handler); }

} // namespace ui
