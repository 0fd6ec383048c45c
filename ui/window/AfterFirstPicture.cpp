#include "ui/window/AfterFirstPicture.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>
#include <vector>

namespace ui {

namespace {

// How long the work waits for a picture that may never come.
constexpr int kLongestWaitMilliseconds = 1000;

bool shown = false;
bool queued = false;

std::vector<std::function<void()>>& Waiting()
{
    static std::vector<std::function<void()>> tasks;
    return tasks;
}

void RunWaiting()
{
    queued = false;
    shown = true;
    for (const std::function<void()>& task : std::exchange(Waiting(), {}))
        task();
}

void RunWaitingSoon(int milliseconds)
{
    QTimer::singleShot(milliseconds, QCoreApplication::instance(), [] {
        if (!Waiting().empty())
            RunWaiting();
    });
}

} // namespace

void AfterFirstPicture(std::function<void()> task)
{
    if (shown || !QCoreApplication::instance()) {
        task();
        return;
    }
    if (Waiting().empty())
        RunWaitingSoon(kLongestWaitMilliseconds);
    Waiting().push_back(std::move(task));
}

void FirstPictureDrawn()
{
    if (shown || queued || !QCoreApplication::instance())
        return;
    queued = true;
    // Queued: the picture is sent to the screen when the paint that drew it
    // returns, before this runs.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { RunWaiting(); }, Qt::QueuedConnection);
}

} // namespace ui
