#pragma once

#include <QAccessible>
#include <QAccessibleInterface>

namespace ui {

class AccessibleRegion;

// The accessible object of a region of a window, private to ui/. It has no
// QObject of its own: Qt's accessibility cache owns it under an id that the
// region keeps, and the region deletes it when the region goes. When the
// cache goes first (as the application ends), the region simply forgets it.
class RegionAccessible final : public QAccessibleInterface {
public:
    // The region's object, made and registered with Qt on first use.
    static QAccessibleInterface* For(AccessibleRegion& region);
    // Tells listeners that the region's description changed.
    static void NotifyDescriptionChanged(AccessibleRegion& region);
    // Deletes the region's object, if one was made.
    static void Release(AccessibleRegion& region);

    ~RegionAccessible() override;

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    explicit RegionAccessible(AccessibleRegion* region) : region_(region) {}
    static RegionAccessible* Existing(const AccessibleRegion& region);

    AccessibleRegion* region_; // null once the region has gone
};

} // namespace ui
