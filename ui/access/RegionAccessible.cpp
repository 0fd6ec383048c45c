/*
 * Presents a painted region to Qt as an accessible object, reading texts, role and place from the
 * region at each call. Region and object refer to each other, the region by id and the object by
 * pointer, and whichever goes first clears the other's reference. For makes the object or finds it
 * again through Existing, and Release takes it away.
 */
#include "ui/access/RegionAccessible.h"

#include "ui/access/AccessibleRegion.h"
#include "ui/access/WindowAccessible.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"

#include <QWindow>

namespace ui {

namespace {

// Null for a missing region as well as for an owner without a live native window, so callers need
// just one test.
NativeWindow* LiveOwner(const AccessibleRegion* region)
{
    if (!region)
        return nullptr;
    NativeWindow* native = region->Owner().HWindow;
    return NativeWindow::IsLive(native) ? native : nullptr;
}

} // namespace

RegionAccessible* RegionAccessible::Existing(const AccessibleRegion& region)
{
    if (region.interfaceId_ == 0)
        return nullptr;
    // The id alone is not proof: the object found must be of this class and point back at this
    // very region, or it counts as none.
    auto* object = dynamic_cast<RegionAccessible*>(QAccessible::accessibleInterface(region.interfaceId_));
    return object && object->region_ == &region ? object : nullptr;
}

QAccessibleInterface* RegionAccessible::For(AccessibleRegion& region)
{
    if (RegionAccessible* object = Existing(region))
        return object;
    auto* object = new RegionAccessible(&region);
    // Registering hands ownership to Qt's cache; the region keeps just the id.
    region.interfaceId_ = QAccessible::registerAccessibleInterface(object);
    return object;
}

void RegionAccessible::NotifyDescriptionChanged(AccessibleRegion& region)
{
    // Checked before For, so that no object is made merely to announce something nobody hears.
    if (!QAccessible::isActive())
        return;
    NotifyAccessible(For(region), QAccessible::DescriptionChanged);
}

void RegionAccessible::Release(AccessibleRegion& region)
{
    RegionAccessible* object = Existing(region);
    const unsigned id = region.interfaceId_;
    region.interfaceId_ = 0;
    if (!object)
        return;
    // Cut before the deletion, so the destructor does not reach back into a region that is going
    // away.
    object->region_ = nullptr;
    QAccessible::deleteAccessibleInterface(id);
}

RegionAccessible::~RegionAccessible()
{
    // Still set when Qt's cache deletes the object first; clearing the id lets For make a new one
    // later.
    if (region_)
        region_->interfaceId_ = 0;
}

bool RegionAccessible::isValid() const { return LiveOwner(region_) != nullptr; }

QWindow* RegionAccessible::window() const
{
    NativeWindow* native = LiveOwner(region_);
    return native ? native->window()->windowHandle() : nullptr;
}

QAccessibleInterface* RegionAccessible::parent() const
{
    NativeWindow* native = LiveOwner(region_);
    return native ? QAccessible::queryAccessibleInterface(native) : nullptr;
}

QString RegionAccessible::text(QAccessible::Text kind) const
{
    // Asks for the region and not for a live window, so the texts stay readable while the native
    // window is away.
    if (!region_)
        return {};
    switch (kind) {
    case QAccessible::Name: return QString::fromStdString(region_->Name());
    case QAccessible::Description: return QString::fromStdString(region_->Description());
    default: return {};
    }
}

QRect RegionAccessible::rect() const
{
    NativeWindow* native = LiveOwner(region_);
    if (!native)
        return {};
    const Rect& area = region_->GetRect();
    const QPoint origin = native->mapToGlobal(QPoint(area.left, area.top));
    // A negative width or height becomes 0, while the origin stays where the region's left and top
    // put it.
    return QRect(origin, QSize(std::max(0, area.Width()), std::max(0, area.Height())));
}

QAccessible::Role RegionAccessible::role() const
{
    return region_ ? ToQtRole(region_->Role()) : QAccessible::NoRole;
}

QAccessible::State RegionAccessible::state() const
{
    QAccessible::State state;
    NativeWindow* native = LiveOwner(region_);
    if (!native || !native->isVisible() || region_->GetRect().IsEmpty())
        state.invisible = true;
    return state;
}

} // namespace ui
