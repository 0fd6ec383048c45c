#pragma once

#include "ui/access/AccessibleRole.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

#include <vector>

namespace ui {

class NativeWindow;

// The accessible object of a native window, private to ui/. It carries the
// role, name and description that the window published, and lists as its
// children the window's accessible regions first, then its child windows,
// leaving out those hidden from accessibility and those already destroyed.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(NativeWindow* window);

    // The object of a native window, made on first use; null when the
    // window's object is not one of ours (made before the factory was in).
    static WindowAccessible* Of(NativeWindow* window);

    void SetRole(AccessibleRole role) { role_ = role; }
    // Each returns whether the text changed.
    bool SetName(const QString& name);
    bool SetDescription(const QString& description);
    void SetHidden(bool hidden) { hidden_ = hidden; }
    bool Hidden() const { return hidden_; }

    QAccessible::Role role() const override;
    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    std::vector<QAccessibleInterface*> Children() const;

    AccessibleRole role_ = AccessibleRole::Client;
    QString name_;
    QString description_;
    bool hidden_ = false;
};

QAccessible::Role ToQtRole(AccessibleRole role);

// Tells listeners that an object's name or description changed; nothing
// when no assistive technology is listening.
void NotifyAccessible(QObject* object, QAccessible::Event change);
void NotifyAccessible(QAccessibleInterface* object, QAccessible::Event change);

} // namespace ui
