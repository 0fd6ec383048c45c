#pragma once

#include <QAccessible>

#include <vector>

// Turns Qt's accessibility on for the test process, as a screen reader does
// on a desktop (the offscreen platform has none to do it), and records every
// change Qt is told of while it lives. One at a time.
class AccessibleEventLog {
public:
    AccessibleEventLog();
    ~AccessibleEventLog();
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    // How many events of this kind were sent about the object.
    int Count(const QAccessibleInterface* object, QAccessible::Event type) const;
    void Clear() { events_.clear(); }

private:
    struct Event {
        const QAccessibleInterface* object;
        QAccessible::Event type;
    };
    static void Record(QAccessibleEvent* event);

    std::vector<Event> events_;
    QAccessible::UpdateHandler previous_ = nullptr;
};
