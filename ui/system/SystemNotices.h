#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// Tells the program when the system changes under it: the wall clock is set
// or the system time zone changes (a time change), or the regional settings
// change (the WIN.INI of the settings directory is written or replaced, or
// the desktop reports a new locale). The callbacks run on the program's own
// thread, from the event loop.
class SystemNotices {
public:
    struct Callbacks {
        std::function<void()> timeChanged;
        std::function<void()> settingsChanged;
    };

    // zoneFiles: the files whose change means a new system time zone.
    explicit SystemNotices(Callbacks callbacks,
                           std::vector<std::string> zoneFiles = {"/etc/localtime", "/etc/timezone"});
    ~SystemNotices();
    SystemNotices(const SystemNotices&) = delete;
    SystemNotices& operator=(const SystemNotices&) = delete;

    // Whether the kernel will tell of clock changes on this machine.
    bool WatchesClock() const;

    // How many times a change to the zone files (or, while one is missing,
    // to its folder) woke the program, whether or not the zone changed.
    int ZoneWakeups() const;

private:
    struct Watchers;
    std::unique_ptr<Watchers> watchers_;
};

} // namespace ui
