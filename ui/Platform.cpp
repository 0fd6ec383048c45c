#include "ui/Platform.h"

#include <QApplication>

#include <cstdlib>

namespace ui {

namespace {

// Both outlive every static destructor: the handler may run from exit().
bool sessionRunning = false;
std::function<void()>& LostHandler()
{
    static auto* handler = new std::function<void()>;
    return *handler;
}

// Registered with atexit: the window system's session calls exit() when its
// connection breaks, while the Platform still lives; a normal end destroys
// the Platform first.
void RunLostHandler()
{
    if (!sessionRunning)
        return;
    sessionRunning = false;
    std::function<void()> handler = std::exchange(LostHandler(), nullptr);
    if (handler)
        handler();
}

} // namespace

Platform::Platform(int& argc, char** argv) : application_(std::make_unique<QApplication>(argc, argv))
{
    static const bool registered = std::atexit(&RunLostHandler) == 0;
    (void)registered;
    sessionRunning = true;
}

Platform::~Platform() { sessionRunning = false; }

void SetSessionLostHandler(std::function<void()> handler) { LostHandler() = std::move(handler); }

} // namespace ui
