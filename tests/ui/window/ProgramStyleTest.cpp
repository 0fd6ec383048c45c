// The program's style: the menu bar's extension icon is the very picture the
// toolkit's style gives, in either direction, at every size and in every
// mode, and a menu bar made under the program's style loads no image-format
// plugin.
#include "ui/window/ProgramStyle.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr char kKnownStyle[] = "fusion";

// The name of the toolkit's style the tests run with, under the program's
// style when that is the application's.
QString ToolkitStyleName()
{
    const QStyle* style = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style->name();
}

QImage Picture(const QIcon& icon, QSize size, double ratio, QIcon::Mode mode)
{
    return icon.pixmap(size, ratio, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ProgramStyleTest, ExtensionIconIsTheStylesOwnPicture)
{
    const std::unique_ptr<QStyle> toolkit(QStyleFactory::create(kKnownStyle));
    ASSERT_TRUE(toolkit);
    const std::unique_ptr<QStyle> program(ui::NewProgramStyle());
    ASSERT_TRUE(program);
    if (ToolkitStyleName() != kKnownStyle)
        GTEST_SKIP() << "the tests' style is not the one whose icon is known";

    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyleOption option;
        option.direction = direction;
        const QIcon expected = toolkit->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        const QIcon actual = program->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(actual.availableSizes(), expected.availableSizes()) << direction;
        // The sizes the icon has, and sizes between and beyond them, at
        // the pixel ratios of a plain and a doubled screen.
        for (const QSize size : {QSize(8, 5), QSize(16, 10), QSize(32, 20), QSize(12, 12), QSize(24, 24),
                                 QSize(64, 64)}) {
            for (const double ratio : {1.0, 2.0}) {
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                    const QImage want = Picture(expected, size, ratio, mode);
                    ASSERT_FALSE(want.isNull());
                    EXPECT_EQ(Picture(actual, size, ratio, mode), want)
                        << direction << " " << size.width() << "x" << size.height() << " at " << ratio
                        << " mode " << mode;
                }
            }
        }
    }
}

TEST(ProgramStyleTest, EverythingElseIsTheStylesOwn)
{
    const std::unique_ptr<QStyle> program(ui::NewProgramStyle());
    ASSERT_TRUE(program);
    const std::unique_ptr<QStyle> toolkit(QStyleFactory::create(ToolkitStyleName()));
    ASSERT_TRUE(toolkit);
    EXPECT_EQ(program->standardPalette(), toolkit->standardPalette());
    for (const QStyle::PixelMetric metric : {QStyle::PM_MenuBarPanelWidth, QStyle::PM_MenuBarItemSpacing,
                                             QStyle::PM_MenuBarHMargin, QStyle::PM_MenuBarVMargin,
                                             QStyle::PM_ButtonMargin, QStyle::PM_DefaultFrameWidth})
        EXPECT_EQ(program->pixelMetric(metric), toolkit->pixelMetric(metric)) << metric;
    const QSize side(32, 32);
    const QImage expected = Picture(toolkit->standardIcon(QStyle::SP_MessageBoxWarning), side, 1, QIcon::Normal);
    EXPECT_EQ(Picture(program->standardIcon(QStyle::SP_MessageBoxWarning), side, 1, QIcon::Normal), expected);
}

// Whether any of the toolkit's image-format plugins is mapped into the process.
bool ImagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return !maps.open(QIODevice::ReadOnly) || maps.readAll().contains("/imageformats/");
}

// In a process of its own, which no other test has made load a plugin; the
// toolkit's own style, in another, shows that the plugins are there to load.
TEST(ProgramStyleDeathTest, MenuBarLoadsNoImagePlugin)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (ToolkitStyleName() != kKnownStyle)
        GTEST_SKIP() << "the tests' style is not the one whose icon is known";
    EXPECT_EXIT(
        {
            QApplication::setStyle(QStyleFactory::create(kKnownStyle));
            { QMenuBar bar; }
            std::_Exit(ImagePluginLoaded() ? 1 : 0);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(
        {
            if (ImagePluginLoaded())
                std::_Exit(2);
            ui::InstallProgramStyle();
            { QMenuBar bar; }
            std::_Exit(ImagePluginLoaded() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
