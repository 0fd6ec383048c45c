#include "ui/draw/IconReadAhead.h"

#include "ui/draw/IconImages.h"

#include <QImage>

#include <future>
#include <system_error>
#include <utility>

namespace ui {

struct IconReadAhead::Reading {
    std::string name;
    std::future<std::vector<QImage>> images;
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
    try {
        reading->images = std::async(std::launch::async, [name = reading->name] { return ReadIconImages(name); });
    } catch (const std::system_error&) {
        return; // no thread to be had: the icon is read when it is loaded
    }
    reading_ = std::move(reading);
    inUse = reading_.get();
}

IconReadAhead::~IconReadAhead()
{
    if (!reading_)
        return;
    if (reading_->images.valid())
        reading_->images.wait();
    inUse = nullptr;
}

std::optional<std::vector<QImage>> TakeReadAheadImages(const std::string& name)
{
    if (!inUse || inUse->name != name || !inUse->images.valid())
        return std::nullopt;
    return inUse->images.get();
}

} // namespace ui
