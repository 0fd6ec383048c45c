// Measures how long a program takes from its start to its first painted
// picture, from outside and for any build: it reads a few pixels of the X
// screen over and over, all of them in one request, from just before the
// program is started until a settling time has passed, and reports when the
// last of them took the colour it then kept. A spot that never changed from what the screen showed
// before the start (a colour no map has, put there by the probe) counts as
// not painted.
//
// Usage: orlavex-first-paint [--settle MS] X,Y [X,Y ...] -- PROGRAM [ARGUMENT ...]
// Prints the milliseconds from exec to the painted spots; exits 1 when a spot
// was not painted, 2 on wrong usage or without a display. The program is
// ended (SIGTERM) once the settling time is over. The root window is left
// without a background, showing what was last drawn on it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Spot {
    int x = 0;
    int y = 0;
    unsigned long before = 0; // the pixel shown before the program started
    unsigned long last = 0;
    double lastChangeMs = 0;
};

// The rectangle around all the spots.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Reads every spot's pixel from one picture of the area around them, taken
// in one request: a picture that lands between the reads of two spots would
// otherwise be seen at the later one only when the X server next answers,
// which right after a window's first picture can be several milliseconds.
void ReadSpots(Display* display, Window root, const Area& area, std::vector<Spot>& spots,
               std::vector<unsigned long>& pixels)
{
    pixels.assign(spots.size(), 0);
    XImage* image = XGetImage(display, root, area.left, area.top, static_cast<unsigned>(area.right - area.left + 1),
                              static_cast<unsigned>(area.bottom - area.top + 1), AllPlanes, ZPixmap);
    if (!image)
        return;
    for (std::size_t i = 0; i < spots.size(); ++i)
        pixels[i] = XGetPixel(image, spots[i].x - area.left, spots[i].y - area.top);
    XDestroyImage(image);
}

int Usage()
{
    std::fprintf(stderr, "usage: orlavex-first-paint [--settle MS] X,Y [X,Y ...] -- PROGRAM [ARGUMENT ...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    int settleMs = 3000;
    std::vector<Spot> spots;
    int arg = 1;
    for (; arg < argc && std::strcmp(argv[arg], "--") != 0; ++arg) {
        if (std::strcmp(argv[arg], "--settle") == 0 && arg + 1 < argc) {
            settleMs = std::atoi(argv[++arg]);
            continue;
        }
        Spot spot;
        if (std::sscanf(argv[arg], "%d,%d", &spot.x, &spot.y) != 2)
            return Usage();
        spots.push_back(spot);
    }
    if (spots.empty() || arg + 1 >= argc || settleMs <= 0)
        return Usage();
    char** command = argv + arg + 1;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "orlavex-first-paint: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // The spots are given a colour no map has before the start: the root
    // shows it there, and keeps it once its background is none, so that no
    // picture left by a program ended before, nor a root of a colour that
    // the map also has at a spot, is taken for this one's.
    Area area{spots[0].x, spots[0].y, spots[0].x, spots[0].y};
    for (const Spot& spot : spots) {
        area.left = std::min(area.left, spot.x);
        area.top = std::min(area.top, spot.y);
        area.right = std::max(area.right, spot.x);
        area.bottom = std::max(area.bottom, spot.y);
    }
    XSetWindowBackground(display, root, 0xFF00FF);
    XClearArea(display, root, area.left, area.top, static_cast<unsigned>(area.right - area.left + 1),
               static_cast<unsigned>(area.bottom - area.top + 1), False);
    XSetWindowBackgroundPixmap(display, root, None);
    XSync(display, False);
    // What the screen shows before the start, once it has settled.
    std::vector<unsigned long> pixels;
    bool settled = false;
    for (int round = 0; round < 50 && !settled; ++round) {
        settled = round > 0;
        ReadSpots(display, root, area, spots, pixels);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            settled = settled && pixels[i] == spots[i].before;
            spots[i].before = spots[i].last = pixels[i];
        }
        if (!settled)
            usleep(50000);
    }

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        execvp(command[0], command);
        _exit(127);
    }
    double elapsedMs = 0;
    while (elapsedMs < settleMs) {
        elapsedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        ReadSpots(display, root, area, spots, pixels);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            if (pixels[i] != spots[i].last) {
                spots[i].last = pixels[i];
                spots[i].lastChangeMs = elapsedMs;
            }
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);

    double paintedMs = 0;
    for (const Spot& spot : spots) {
        if (spot.last == spot.before) {
            std::fprintf(stderr, "orlavex-first-paint: %d,%d was never painted\n", spot.x, spot.y);
            return 1;
        }
        paintedMs = std::max(paintedMs, spot.lastChangeMs);
    }
    std::printf("%.1f\n", paintedMs);
    return 0;
}
