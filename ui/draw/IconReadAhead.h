#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QImage;

namespace ui {

// Reads the images of an icon on a thread of its own while the program
// starts, so that the first LoadIcon of it, which the first picture waits
// for, finds them decoded instead of decoding them itself. What is read is
// what LoadIcon would read, so nothing that is drawn depends on which thread
// read it.
//
// Made once the application object exists, on the thread that loads icons;
// it waits for its thread when it goes. One is in use at a time; one made
// while another lives reads nothing ahead.
class IconReadAhead {
public:
    explicit IconReadAhead(std::string name);
    ~IconReadAhead();
    IconReadAhead(const IconReadAhead&) = delete;
    IconReadAhead& operator=(const IconReadAhead&) = delete;

    struct Reading;

private:
    std::unique_ptr<Reading> reading_;
};

// The images of the named icon that the read-ahead in use read, once: waits
// for them if they are still being read. None when no read-ahead of that
// name is in use, or its images were taken before.
std::optional<std::vector<QImage>> TakeReadAheadImages(const std::string& name);

} // namespace ui
