#pragma once

// A user session of its own for a copy of the program that a test starts: a
// runtime folder that no other test uses and a session bus that cannot be
// reached, so that the copy never finds another test's copy running (or the
// developer's) and hands over to it.
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

class PrivateSession {
public:
    PrivateSession()
    {
        QFile::setPermissions(runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString RuntimeDir() const { return runtime_.path(); }
    QString NoBusAddress() const { return "unix:path=" + runtime_.path() + "/no-bus"; }

    void Into(QProcessEnvironment& environment) const
    {
        environment.insert("XDG_RUNTIME_DIR", RuntimeDir());
        environment.insert("DBUS_SESSION_BUS_ADDRESS", NoBusAddress());
    }

private:
    QTemporaryDir runtime_;
};
