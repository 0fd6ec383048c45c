// Every dialog and message box of the program under a pseudo-translation in
// which every text is at least 40 % longer, with accents and Han characters,
// and in each shipped language: each opens from its command as the user
// opens it, and everything in it fits. The same runs again at twice the
// scale (see CMakeLists.txt). With ORLAVEX_FIT_PICTURES set to a folder,
// each is saved there as a picture, named after the language.
#include "MainWindowFixture.h"

#include "app/ProgramGlobals.h"
#include "dialogs/TBaseDialog.h"
#include "resources/CommandIds.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/FitCheck.h"
#include "tests/support/PseudoTranslator.h"
#include "ui/dialog/Dialog.h"
#include "ui/resource/StringTable.h"
#include "ui/resource/Translation.h"
#include "ui/window/MessageBox.h"
#include "ui/window/Messages.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <string>
#include <vector>

namespace {

using testsupport::Pseudo;

constexpr char kPseudo[] = "pseudo";

class PseudoTranslationTest : public MainWindowFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        if (IsPseudo())
            ASSERT_TRUE(QCoreApplication::installTranslator(&pseudo_));
        else
            ui::InstallTranslations({GetParam()}, ":/i18n", "");
        setenv("ORLAVEX_DATETIME_TOOL", "/nonexistent/date-tool", 1);
    }
    void TearDown() override
    {
        if (IsPseudo())
            QCoreApplication::removeTranslator(&pseudo_);
        else
            ui::InstallTranslations({}, ":/i18n", "");
        MainWindowFixture::TearDown();
    }
    static bool IsPseudo() { return GetParam() == kPseudo; }
    // A text as the dialog shows it in the language under test.
    static QString Shown(const char* context, const char* text)
    {
        return IsPseudo() ? Pseudo(QString::fromUtf8(text)) : QCoreApplication::translate(context, text);
    }

    static void Command(app::TMapWindow& window, unsigned id)
    {
        ui::SendMessage(window.HWindow, ui::WM_COMMAND, id, ui::kFromMenu);
    }
    // Checks the window that is up and keeps its picture when asked to.
    static void Look(QWidget& window, const std::string& name)
    {
        const std::string what = GetParam() + " " + name;
        testsupport::Settle();
        testsupport::ExpectEverythingFits(window, what);
        const QByteArray folder = qgetenv("ORLAVEX_FIT_PICTURES");
        if (folder.isEmpty())
            return;
        QDir().mkpath(QString::fromLocal8Bit(folder));
        const QString scale = QString::number(window.devicePixelRatioF());
        window.grab().save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(what) + "@" + scale + ".png");
    }
    // Runs the command; the dialog it opens is checked and closed.
    void CheckDialog(app::TMapWindow& window, unsigned command, const char* context, const char* caption,
                     std::function<void(QWidget&)> more = {})
    {
        bool seen = false;
        testsupport::WhenDialogUp(Shown(context, caption), [&, caption](QWidget& frame) {
            seen = true;
            Look(frame, caption);
            if (more)
                more(frame);
            frame.close();
        });
        Command(window, command);
        EXPECT_TRUE(seen) << caption;
    }
    // The next message box is checked and answered with OK.
    static void CheckNextBox(const std::string& what, bool* seen)
    {
        OnNextModal([what, seen](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr) << what;
            *seen = true;
            Look(modal, what);
            box->button(QMessageBox::Ok)->click();
        });
    }

    // The rooms are the same in every translation file.
    testsupport::PseudoTranslator pseudo_{testsupport::StringRooms(TRANSLATIONS_DIR "/orlavex_de.ts")};
};

TEST_P(PseudoTranslationTest, EveryTextFitsEveryDialogAndMessageBox)
{
    app::TMapWindow* window = MakeWindow();
    CheckDialog(*window, resources::CM_MAPFEATURES, "MapOptDlg", "Map Features");
    CheckDialog(*window, resources::CM_COLORS, "ColorDlg", "Color");
    CheckDialog(*window, resources::CM_TIMEZONE, "TimeZoneDlg", "Time Zone");
    CheckDialog(*window, resources::CM_ABOUT, "AboutDlg", "About Orla Vex");
    CheckDialog(*window, resources::CM_CLOCKS, "ClockDlg", "Specify Clocks", [](QWidget& clocks) {
        // Choose City opens over it from the first row's button.
        bool chosen = false;
        testsupport::WhenDialogUp(Shown("OneCityDlg", "Choose City"), [&chosen](QWidget& choose) {
            chosen = true;
            Look(choose, "Choose City");
            choose.close();
        });
        QAbstractButton* first = testsupport::Button(clocks, Shown("ClockDlg", "1..."));
        ASSERT_NE(first, nullptr);
        first->click();
        EXPECT_TRUE(chosen);
    });

    // The exit prompt, as the exit routine opens it.
    bool prompt = false;
    testsupport::WhenDialogUp(Shown("CheckTimeDlg", "Date and Time Changed"), [&prompt](QWidget& frame) {
        prompt = true;
        Look(frame, "Date and Time Changed");
        frame.close();
    });
    ui::ExecDialog(new dialogs::TBaseDialog(window, "CheckTimeDlg", &app::HelpFilePath, 204));
    EXPECT_TRUE(prompt);

    // Set Date / Time warns (OK and Cancel), then says the tool did not start.
    bool warned = false;
    bool failed = false;
    CheckNextBox("Set Date and Time warning", &warned);
    QTimer::singleShot(100, [&failed] { CheckNextBox("Set Date and Time failure", &failed); });
    Command(*window, resources::CM_SETDATETIME);
    EXPECT_TRUE(warned);
    EXPECT_TRUE(failed);
    window->TimeChanged = false;

    // The start-up and timer messages, each in a box of its own.
    for (const int id : {154, 157, 199}) {
        bool seen = false;
        const std::string what = "message " + std::to_string(id);
        CheckNextBox(what, &seen);
        ui::MessageBox(window->HWindow, ui::LoadString(id, 120), app::AppName, ui::MB_ICONHAND);
        EXPECT_TRUE(seen) << what;
    }
    delete window;
}

// The pseudo-translation, then every translation the program carries.
std::vector<std::string> LanguagesToCheck()
{
    std::vector<std::string> languages{kPseudo};
    for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("orlavex_*.qm")}))
        languages.push_back(file.mid(8, file.size() - 11).toStdString());
    return languages;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, PseudoTranslationTest, ::testing::ValuesIn(LanguagesToCheck()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
