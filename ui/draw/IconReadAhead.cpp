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
    // The images in ReadIconImages' order, in parts read at once.
    std::vector<std::future<std::vector<QImage>>> parts;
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
    // The largest image holds more pixels than all the others together: it
    // is read on a thread of its own, the others one after the other on
    // another. More threads shorten the wait little, and each keeps some
    // memory of its own for the rest of the run.
    const std::vector<int> sizes = IconImageSizes(reading->name);
    const auto read = [name = reading->name](std::vector<int> part) {
        std::vector<QImage> images;
        for (int size : part)
            if (QImage image = ReadIconImage(name, size); !image.isNull())
                images.push_back(std::move(image));
        return images;
    };
    try {
        if (sizes.size() > 1) {
            std::vector<int> smaller(sizes.begin(), sizes.end() - 1);
            reading->parts.push_back(std::async(std::launch::async, read, std::move(smaller)));
        }
        if (!sizes.empty())
            reading->parts.push_back(std::async(std::launch::async, read, std::vector<int>{sizes.back()}));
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
    for (std::future<std::vector<QImage>>& part : reading_->parts)
        if (part.valid())
            part.wait();
    if (inUse == reading_.get())
        inUse = nullptr;
}

std::optional<std::vector<QImage>> TakeReadAheadImages(const std::string& name)
{
    if (!inUse || inUse->name != name || inUse->taken)
        return std::nullopt;
    inUse->taken = true;
    std::vector<QImage> images;
    for (std::future<std::vector<QImage>>& part : inUse->parts)
        for (QImage& image : part.get())
            images.push_back(std::move(image));
    return images;
}

} // namespace ui
