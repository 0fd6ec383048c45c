#pragma once

#include <future>
#include <thread>

namespace ui {

// Reads the system's font configuration and the toolkit's font database on
// a thread of its own while the program starts, so that the first text the
// main thread measures finds both ready instead of reading them itself: the
// configuration's files take longer to parse than the window system's
// session takes to open, and the database is filled while the settings are
// read and the main window is built. Either is read at most once per process
// whoever reads it first, so nothing that is drawn depends on which thread
// did.
//
// Made before the application object: the configuration needs none. Once
// the application object exists, ApplicationStarted lets the same thread go
// on to the font database; the guard it returns waits for the thread and
// must go before the application object does.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    class Running {
    public:
        explicit Running(FontWarmUp& warmUp) : warmUp_(warmUp) {}
        ~Running() { warmUp_.Finish(); }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        FontWarmUp& warmUp_;
    };
    [[nodiscard]] Running ApplicationStarted();

    // Waits for the thread; without ApplicationStarted it ends after the
    // configuration.
    void Finish();

private:
    std::promise<bool> application_;
    bool told_ = false;
    std::thread thread_;
};

} // namespace ui
