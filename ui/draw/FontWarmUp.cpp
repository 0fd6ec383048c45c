#include "ui/draw/FontWarmUp.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

namespace ui {

FontWarmUp::FontWarmUp()
{
    std::future<bool> application = application_.get_future();
    thread_ = std::thread([application = std::move(application)]() mutable {
        FcInit();
        if (!application.get() || !qGuiApp)
            return;
        // The families fill the database; a measure in the application's
        // font looks up that font and its fallbacks, which the database keeps
        // for every thread.
        QFontDatabase::families();
        QFontMetrics(QGuiApplication::font()).height();
    });
}

FontWarmUp::~FontWarmUp() { Finish(); }

FontWarmUp::Running FontWarmUp::ApplicationStarted()
{
    if (!told_) {
        told_ = true;
        application_.set_value(true);
    }
    return Running(*this);
}

void FontWarmUp::Finish()
{
    if (!told_) {
        told_ = true;
        application_.set_value(false);
    }
    if (thread_.joinable())
        thread_.join();
}

} // namespace ui
