/*
 * Renders a live window's widget into an image and writes it to a file, handing back any failure
 * as text.
 */
#include "ui/WindowCapture.h"

#include "ui/NativeWindow.h"
#include "ui/Window.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPixmap>

namespace ui {

std::string SaveClientArea(const TWindow& window, const std::string& path)
{
    if (!IsWindow(window.HWindow))
        return "the window does not exist";
    // grab paints the widget itself, so windows lying over it do not show.
    const QImage image = window.HWindow->grab().toImage();
    QImageWriter writer(QString::fromStdString(path));
    if (!writer.write(image))
        return writer.errorString().toStdString();
    return {};
}

} // namespace ui
