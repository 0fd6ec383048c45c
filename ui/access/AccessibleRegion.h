#pragma once

#include "ui/access/AccessibleRole.h"
#include "ui/draw/Geometry.h"

#include <string>
#include <vector>

namespace ui {

class TWindow;
class RegionAccessible;

// A part of a window's client area that is an accessible object of its own
// although no window of its own shows it: a picture that the window paints,
// such as the map. The window lists its regions first among its accessible
// children, in the order they were made, before its child windows.
//
// A region belongs to the object that makes it and must not outlive its
// window object; it may be made before the native window exists and keeps
// its texts while the native window comes and goes.
class AccessibleRegion {
public:
    AccessibleRegion(TWindow& owner, AccessibleRole role, std::string name);
    ~AccessibleRegion();
    AccessibleRegion(const AccessibleRegion&) = delete;
    AccessibleRegion& operator=(const AccessibleRegion&) = delete;

    // Where the region lies, in the owner's client coordinates.
    void SetRect(const Rect& rect) { rect_ = rect; }
    // A changed description is announced to listeners once (a
    // description-changed event); the same description again tells nobody.
    void SetDescription(const std::string& description);

    TWindow& Owner() const { return *owner_; }
    AccessibleRole Role() const { return role_; }
    const std::string& Name() const { return name_; }
    const std::string& Description() const { return description_; }
    const Rect& GetRect() const { return rect_; }

    // The regions of a window, in the order they were made.
    static std::vector<AccessibleRegion*> Of(const TWindow& owner);

private:
    friend class RegionAccessible;

    TWindow* owner_;
    AccessibleRole role_;
    std::string name_;
    std::string description_;
    Rect rect_;
    // The id of the region's accessible object once one has been handed
    // out; the object itself belongs to Qt's accessibility cache.
    unsigned interfaceId_ = 0;
};

} // namespace ui
