#pragma once

#include <memory>
#include <string>

class QIcon;

namespace ui {

// An icon resource, drawn 32 × 32 logical pixels. Copies share the same
// images.
class Icon {
public:
    Icon() = default;
    bool IsNull() const { return !icon_; }
    // The native icon; an empty one for a null icon.
    QIcon& Native() const;

private:
    friend Icon LoadIcon(const std::string& name);
    std::shared_ptr<QIcon> icon_;
};

// The icon of that name from the program's resources: the images
// ":/ICON/<name>_<size>.png" (16 to 256 pixels) that exist, so that it looks
// sharp at any size and pixel ratio; null when there is none. An icon read
// once is shared by every later call with its name.
Icon LoadIcon(const std::string& name);

} // namespace ui
