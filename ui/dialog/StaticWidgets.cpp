#include "ui/dialog/StaticWidgets.h"

#include <QPainter>

#include <cmath>

namespace ui {

namespace {

// Rich text of a static text: the mnemonic underlined, line breaks kept.
QString RichTextOf(const std::string& text)
{
    const QString source = QString::fromStdString(text);
    QString html;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar c = source[i];
        if (c == QLatin1Char('&') && i + 1 < source.size()) {
            ++i;
            if (source[i] == QLatin1Char('&'))
                html += QStringLiteral("&amp;");
            else
                html += QStringLiteral("<u>") + QString(source[i]).toHtmlEscaped() + QStringLiteral("</u>");
            continue;
        }
        if (c == QLatin1Char('\n'))
            html += QStringLiteral("<br>");
        else if (c != QLatin1Char('\r'))
            html += QString(c).toHtmlEscaped();
    }
    // Blanks count as written (two after a full stop stay two), and lines
    // still break at word ends to fit.
    return QStringLiteral("<span style=\"white-space: pre-wrap\">") + html + QStringLiteral("</span>");
}

} // namespace

StaticText::StaticText(const std::string& text, bool centred, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setIndent(0);
    setMargin(0);
    SetText(text);
}

void StaticText::SetText(const std::string& text)
{
    text_ = text;
    setText(RichTextOf(text));
}

QStringList StaticText::ShownLines(const std::string& text)
{
    QString shown;
    const QString source = QString::fromStdString(text);
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (source[i] == QLatin1Char('&') && i + 1 < source.size())
            ++i;
        if (source[i] != QLatin1Char('\r'))
            shown += source[i];
    }
    return shown.split(QLatin1Char('\n'));
}

StaticFrame::StaticFrame(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

const Bitmap& StaticFrame::Image()
{
    const double ratio = devicePixelRatioF();
    const bool fits = !image_.IsNull() && image_.DevicePixelRatio() == ratio &&
                      image_.Width() == static_cast<int>(std::ceil(width() * ratio)) &&
                      image_.Height() == static_cast<int>(std::ceil(height() * ratio));
    if (!fits) {
        Bitmap next = Bitmap::Create(std::max(1, width()), std::max(1, height()), ratio);
        if (!next.IsNull()) {
            next.Image().fill(palette().color(QPalette::Window));
            image_ = next;
        }
    }
    return image_;
}

void StaticFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Bitmap& image = Image();
    if (!image.IsNull())
        painter.drawImage(QPointF(0, 0), image.Image());
    if (height() <= 1 || width() <= 1) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // Each edge is one device pixel, the outermost whole one inside the
    // widget: at a fractional pixel ratio the widget's own edges fall between
    // device pixels, and a line drawn there may not show at all.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF area = toDevice.mapRect(QRectF(rect()));
    const int left = static_cast<int>(std::ceil(area.left()));
    const int top = static_cast<int>(std::ceil(area.top()));
    const int right = static_cast<int>(std::floor(area.right())) - 1;
    const int bottom = static_cast<int>(std::floor(area.bottom())) - 1;
    painter.setWorldTransform(toDevice.inverted());
    const QColor black(Qt::black);
    painter.fillRect(QRect(left, top, right - left + 1, 1), black);
    painter.fillRect(QRect(left, bottom, right - left + 1, 1), black);
    painter.fillRect(QRect(left, top, 1, bottom - top + 1), black);
    painter.fillRect(QRect(right, top, 1, bottom - top + 1), black);
}

} // namespace ui
