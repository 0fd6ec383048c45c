#include "ui/window/ModalRuns.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <set>

namespace ui {

namespace {

// The depth of the event loops running now: each modal run adds its own.
int LoopDepth() { return QThread::currentThread()->loopLevel(); }

// Ends what runs now; returns how many runs were asked to end.
int EndEveryModalRun()
{
    // Each ended run hides its window, so the next one comes up; one that
    // does not go is left alone rather than asked again and again.
    std::set<QWidget*> asked;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (!asked.insert(modal).second)
            break;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    return static_cast<int>(asked.size());
}

// Calls then() from a loop no deeper than depth, with no modal run up: a
// run that was ended returns from its loop only after the pass it was ended
// in, and code may run after it that must not find its windows closed.
void CallWhenNoModalRun(int depth, std::function<void()> then)
{
    QTimer::singleShot(0, qApp, [depth, then = std::move(then)]() mutable {
        if (InModalRun()) {
            const int ended = EndEveryModalRun();
            CallWhenNoModalRun(std::max(0, std::min(depth, LoopDepth() - ended)), std::move(then));
            return;
        }
        if (LoopDepth() > depth) {
            CallWhenNoModalRun(depth, std::move(then));
            return;
        }
        then();
    });
}

} // namespace

bool InModalRun() { return qApp && QApplication::activeModalWidget() != nullptr; }

void EndModalRunsThen(std::function<void()> then)
{
    if (!qApp)
        return;
    const int depth = LoopDepth();
    const int ended = EndEveryModalRun();
    CallWhenNoModalRun(std::max(0, depth - ended), std::move(then));
}

} // namespace ui
