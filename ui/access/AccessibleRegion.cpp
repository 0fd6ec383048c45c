/*
 * Keeps one list of all live regions, which the constructor joins and the destructor leaves; a
 * window's regions are found by comparing owner addresses.
 */
#include "ui/access/AccessibleRegion.h"

#include "ui/access/RegionAccessible.h"

#include <algorithm>

namespace ui {

namespace {

// Every live region, in the order they were made.
std::vector<AccessibleRegion*>& Regions()
{
    static std::vector<AccessibleRegion*> regions;
    return regions;
}

} // namespace

AccessibleRegion::AccessibleRegion(TWindow& owner, AccessibleRole role, std::string name)
    : owner_(&owner), role_(role), name_(std::move(name))
{
    Regions().push_back(this);
}

AccessibleRegion::~AccessibleRegion()
{
    // The accessible object points back at this region, so it has to go while the region's members
    // still exist.
    RegionAccessible::Release(*this);
    std::erase(Regions(), this);
}

void AccessibleRegion::SetDescription(const std::string& description)
{
    if (description == description_)
        return;
    // Stored before the announcement, because a listener that asks for the text reads it from this
    // member.
    description_ = description;
    RegionAccessible::NotifyDescriptionChanged(*this);
}

std::vector<AccessibleRegion*> AccessibleRegion::Of(const TWindow& owner)
{
    std::vector<AccessibleRegion*> regions;
    std::copy_if(Regions().begin(), Regions().end(), std::back_inserter(regions),
                 [&owner](const AccessibleRegion* region) { return region->owner_ == &owner; });
    return regions;
}

} // namespace ui
