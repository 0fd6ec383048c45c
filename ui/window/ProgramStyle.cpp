/*
 * Wraps a second instance of the application's current style in a proxy and makes that proxy the
 * application's style. The proxy builds one standard icon itself from PNG resources and passes
 * other icon requests to its base. Whether it may build that icon is settled once, in the
 * constructor, from the base style's name.
 */
#include "ui/window/ProgramStyle.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {

namespace {

// The style whose extension icon is the one below, by its factory key.
constexpr char kKnownStyle[] = "fusion";

class ProgramStyle final : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle* base) : QProxyStyle(base), knownIcon_(base->name() == kKnownStyle) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton && knownIcon_) {
            // The same choice of pictures as the style's: by the option's
            // direction, or else the application's.
            const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
            QIcon icon = ExtensionIcon(rightToLeft);
            if (!icon.isNull())
                return icon;
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    static QIcon ExtensionIcon(bool rightToLeft)
    {
        static const char* const kLeftToRight[] = {
            ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-8.png",
            ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-16.png",
            ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-32.png",
        };
        static const char* const kRightToLeft[] = {
            ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-8.png",
            ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-16.png",
            ":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-32.png",
        };
        QIcon icon;
        for (const char* path : rightToLeft ? kRightToLeft : kLeftToRight) {
            QImageReader reader(QString::fromLatin1(path), "png");
            // With detection off the reader goes by the "png" given to it and does not probe the
            // contents.
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            // A picture missing from the toolkit's resources: the style's own
            // icon, whatever it is, rather than a part of it.
            if (image.isNull())
                return {};
            // Each picture adds one more size to the same icon, from which QIcon picks by the size
            // asked for.
            icon.addPixmap(QPixmap::fromImage(image));
        }
        return icon;
    }

    bool knownIcon_;
};

} // namespace

QStyle* NewProgramStyle()
{
    const QStyle* current = QApplication::style();
    // A proxy already in place is looked through, so the factory is given the name of the style it
    // wraps.
    if (const auto* program = dynamic_cast<const ProgramStyle*>(current))
        current = program->baseStyle();
    // A new instance is needed because the proxy takes ownership of its base, while the current
    // style already has an owner. An unknown name gives null, and so does this function.
    QStyle* base = current ? QStyleFactory::create(current->name()) : nullptr;
    return base ? new ProgramStyle(base) : nullptr;
}

void InstallProgramStyle()
{
    // The application check comes first, since QApplication::style() needs a QApplication; the
    // second check makes a repeated call do nothing.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
        dynamic_cast<const ProgramStyle*>(QApplication::style()))
        return;
    if (QStyle* style = NewProgramStyle())
        QApplication::setStyle(style);
}

} // namespace ui
