#pragma once

#include <memory>
#include <string>

class QIcon;

namespace ui {

// An icon resource, drawn 32 × 32 logical pixels.
class Icon {
public:
    Icon() = default;
    bool IsNull() const { return !icon_; }
    QIcon& Native() const { return *icon_; }

private:
    friend Icon LoadIcon(const std::string& name);
    std::shared_ptr<QIcon> icon_;
};

// The icon of that name from the program's resources; null when there is none.
Icon LoadIcon(const std::string& name);

} // namespace ui
