#include "ui/help/HelpEngine.h"

#include "ui/help/HelpFile.h"
#include "ui/window/NativeWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QGuiApplication>
#include <QWindow>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

namespace ui {

namespace {

// A help page in the language of the program: its title and each paragraph
// are translated in the context "Help", as the help texts' source lists them.
HelpPage TranslatedPage(const HelpPage& page)
{
    HelpPage out;
    out.title = QCoreApplication::translate("Help", page.title.c_str()).toStdString();
    for (const std::string& paragraph : page.paragraphs)
        out.paragraphs.push_back(QCoreApplication::translate("Help", paragraph.c_str()).toStdString());
    return out;
}

// One place the help window can show: a page of a file, or the contents.
struct HelpPlace {
    std::string file;
    std::optional<std::uint32_t> topic;
};

// The engine's own window: a text browser with Back, Contents and Close.
class HelpWindow : public QWidget {
public:
    HelpWindow()
    {
        setWindowTitle(QCoreApplication::translate("HelpWindow", "Help"));
        resize(520, 420);
        browser_ = new QTextBrowser(this);
        browser_->setOpenLinks(false);
        back_ = new QPushButton(QCoreApplication::translate("HelpWindow", "&Back"), this);
        auto* contents = new QPushButton(QCoreApplication::translate("HelpWindow", "&Contents"), this);
        auto* close = new QPushButton(QCoreApplication::translate("HelpWindow", "C&lose"), this);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(back_);
        buttons->addWidget(contents);
        buttons->addStretch();
        buttons->addWidget(close);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(buttons);
        layout->addWidget(browser_);

        connect(back_, &QPushButton::clicked, this, [this] { GoBack(); });
        connect(contents, &QPushButton::clicked, this, [this] {
            if (!history_.empty())
                Show(HelpPlace{history_.back().file, std::nullopt}, true);
        });
        connect(close, &QPushButton::clicked, this, &QWidget::close);
        connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });
    }

    void Show(const HelpPlace& place, bool remember)
    {
        if (remember)
            history_.push_back(place);
        back_->setEnabled(history_.size() > 1);
        state_ = HelpWindowState{true, place.file, {}, std::nullopt};

        const auto path = FindHelpFile(place.file);
        QFile file(path ? QString::fromStdString(*path) : QString());
        if (!path || !file.open(QIODevice::ReadOnly)) {
            ShowMessage(QCoreApplication::translate("HelpWindow", "The help file %1 could not be found.")
                            .arg(QString::fromStdString(place.file)));
        } else {
            const HelpFile help = ParseHelpFile(file.readAll().toStdString());
            const HelpPage* page = nullptr;
            if (!place.topic)
                page = help.contents ? &*help.contents : nullptr;
            else if (const auto found = help.topics.find(*place.topic); found != help.topics.end())
                page = &found->second;
            if (page) {
                const HelpPage shown = TranslatedPage(*page);
                state_.title = shown.title;
                state_.topic = place.topic;
                browser_->setHtml(QString::fromStdString(HelpPageHtml(shown)));
                //: The help window's title: %1 is the page's title.
                setWindowTitle(
                    QCoreApplication::translate("HelpWindow", "Help - %1").arg(QString::fromStdString(shown.title)));
            } else if (place.topic) {
                ShowMessage(QCoreApplication::translate("HelpWindow", "The help file %1 has no topic %2.")
                                .arg(QString::fromStdString(place.file))
                                .arg(*place.topic));
            } else {
                ShowMessage(QCoreApplication::translate("HelpWindow", "The help file %1 has no contents page.")
                                .arg(QString::fromStdString(place.file)));
            }
        }
        show();
        // The headless platform used by tests has no window stack to raise in.
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            raise();
            activateWindow();
        }
    }

    const HelpWindowState& State() const { return state_; }
    void MarkHidden() { state_.visible = false; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void hideEvent(QHideEvent* event) override
    {
        state_.visible = false;
        QWidget::hideEvent(event);
    }

private:
    void ShowMessage(const QString& message)
    {
        const std::string text = message.toStdString();
        state_.title = text;
        state_.topic = std::nullopt;
        browser_->setHtml(QStringLiteral("<p>%1</p>").arg(QString::fromStdString(text).toHtmlEscaped()));
        setWindowTitle(QCoreApplication::translate("HelpWindow", "Help"));
    }

    void GoBack()
    {
        if (history_.size() < 2)
            return;
        history_.pop_back();
        Show(history_.back(), false);
    }

    void FollowLink(const QUrl& url)
    {
        if (url.scheme() != QLatin1String("topic") || history_.empty())
            return;
        const QString target = url.path();
        if (target == QLatin1String("contents")) {
            Show(HelpPlace{history_.back().file, std::nullopt}, true);
            return;
        }
        bool ok = false;
        const std::uint32_t topic = target.toUInt(&ok);
        if (ok)
            Show(HelpPlace{history_.back().file, topic}, true);
    }

    QTextBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
    std::vector<HelpPlace> history_;
    HelpWindowState state_;
};

// The window the help window stands over: the dialog up at the moment (a
// window stacked over a modal dialog's owner would be blocked by the dialog),
// else the program's main window, the frame at the root of the owner's chain
// of owners. When a dialog over which it stands goes, it moves back to what
// is under the dialog (RestackHelpWindow), so that it stays open.
QWidget* StackingFrameFor(HWND owner)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (!NativeWindow::IsLive(owner))
        return nullptr;
    QWidget* frame = owner->Frame();
    while (frame->parentWidget())
        frame = frame->parentWidget()->window();
    return frame;
}

// A window of the dialog kind, since the desktop keeps only those above
// their owner (X11's transient windows), with the buttons of a normal window.
constexpr Qt::WindowFlags kHelpWindowFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                             Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// Makes the help window a window of its own owned by the frame, which the
// desktop then keeps it above; a window that was showing shows again where
// it was.
void StackOver(QWidget& help, QWidget* frame)
{
    if (!frame || help.parentWidget() == frame)
        return;
    const bool shown = help.isVisible();
    const QPoint place = help.pos();
    help.setParent(frame, kHelpWindowFlags);
    if (shown) {
        help.move(place);
        help.show();
    }
}

QPointer<HelpWindow>& TheHelpWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

} // namespace

std::optional<std::string> FindHelpFile(const std::string& helpFile)
{
    const QString name = QString::fromStdString(helpFile);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return std::nullopt; // help files are found by name only, never by a path
    QStringList folders = qEnvironmentVariable("ORLAVEX_HELP_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders << QCoreApplication::applicationDirPath() + QStringLiteral("/help") << QStringLiteral(":/HELP");
    for (const QString& folder : folders) {
        const QString path = folder + QLatin1Char('/') + name;
        if (QFileInfo::exists(path))
            return path.toStdString();
    }
    return std::nullopt;
}

bool WinHelp(HWND owner, const std::string& helpFile, unsigned command, std::uint32_t data)
{
    QPointer<HelpWindow>& window = TheHelpWindow();
    switch (command) {
    case HELP_QUIT:
        if (window)
            window->close();
        return true;
    case HELP_CONTEXT:
    case HELP_INDEX:
        if (!window)
            window = new HelpWindow;
        StackOver(*window, StackingFrameFor(owner));
        window->Show(HelpPlace{helpFile, command == HELP_CONTEXT ? std::optional<std::uint32_t>(data) : std::nullopt},
                     true);
        return true;
    default:
        return false;
    }
}

void RestackHelpWindow(HWND owner)
{
    if (QPointer<HelpWindow>& window = TheHelpWindow(); window)
        StackOver(*window, StackingFrameFor(owner));
}

HelpWindowState CurrentHelpWindow()
{
    const QPointer<HelpWindow>& window = TheHelpWindow();
    if (!window)
        return {};
    HelpWindowState state = window->State();
    state.visible = window->isVisible();
    return state;
}

} // namespace ui
