#include "ui/draw/IconReadAhead.h"

#include "ui/draw/IconImages.h"

#include <QImage>

#include <future>
#include <system_error>
#include <utility>

namespace ui {

struct IconReadAhead::Reading {
    std::string name;
    bool taken = false;
    std::vector<std::future<QImage>> images; // one for each size, in ReadIconImages' order
};

namespace {

IconReadAhead::Reading* inUse = nullptr;

} // namespace

IconReadAhead::IconReadAhead(std::string name)
{
    if (inUse)
        return;
    auto reading = std::make_unique<Reading>();
    reading->name = std::move(name);
    // Each image is decoded on a thread of its own: the largest takes most
    // of the time, and waiting for it alone is the shortest wait.
    try {
        for (int size : IconImageSizes(reading->name))
            reading->images.push_back(
                std::async(std::launch::async, [name = reading->name, size] { return ReadIconImage(name, size); }));
    } catch (const std::system_error&) {
        return; // no threads to be had: the icon is read when it is loaded
    }
    reading_ = std::move(reading);
    inUse = reading_.get();
}

IconReadAhead::~IconReadAhead()
{
    if (!reading_)
        return;
    for (std::future<QImage>& image : reading_->images)
        if (image.valid())
            image.wait();
    if (inUse == reading_.get())
        inUse = nullptr;
}

std::optional<std::vector<QImage>> TakeReadAheadImages(const std::string& name)
{
    if (!inUse || inUse->name != name || inUse->taken)
        return std::nullopt;
    inUse->taken = true;
    std::vector<QImage> images;
    for (std::future<QImage>& future : inUse->images)
        if (QImage image = future.get(); !image.isNull())
            images.push_back(std::move(image));
    return images;
}

} // namespace ui
