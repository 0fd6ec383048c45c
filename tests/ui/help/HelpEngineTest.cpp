/*
 * Checks the help text parser on literal input, then drives the help window through WinHelp and
 * reads back what it shows with CurrentHelpWindow. The window is state that outlasts a call: a
 * later request replaces the page of an earlier one. The tests that open it therefore end with
 * HELP_QUIT, so that none leaves its page to the next.
 */
#include "ui/help/HelpEngine.h"
#include "ui/help/HelpFile.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(HelpFile, ParsesPagesAndLinks)
{
    // A single line break joins lines with a space and a blank line ends the paragraph, so the
    // contents page has two. The header with neither contents nor a number for its id adds no
    // topic, which leaves 100 alone.
    const ui::HelpFile file = ui::ParseHelpFile("; comment\n"
                                                "stray text before any page\n"
                                                "= contents The Contents\n"
                                                "First line\nstill first paragraph.\n\n"
                                                "See [[100|Map <Features>]].\n"
                                                "= 100 Map Features\n"
                                                "Body\n"
                                                "= notanumber Ignored\n"
                                                "lost\n");
    ASSERT_TRUE(file.contents);
    EXPECT_EQ(file.contents->title, "The Contents");
    ASSERT_EQ(file.contents->paragraphs.size(), 2u);
    EXPECT_EQ(file.contents->paragraphs[0], "First line still first paragraph.");
    ASSERT_EQ(file.topics.size(), 1u);
    EXPECT_EQ(file.topics.at(100).title, "Map Features");
    // The link's label is escaped as well, so its angle brackets show as text and do not become a
    // tag.
    EXPECT_EQ(ui::HelpPageHtml(*file.contents),
              "<h2>The Contents</h2><p>First line still first paragraph.</p>"
              "<p>See <a href=\"topic:100\">Map &lt;Features&gt;</a>.</p>");
}

TEST(HelpEngine, ShipsEveryTopicTheProgramAsksFor)
{
    for (std::uint32_t topic : {100u, 105u, 200u, 202u, 203u, 204u, 300u, 301u, 302u, 303u, 400u}) {
        ASSERT_TRUE(ui::WinHelp(nullptr, "OVEX1.HLP", ui::HELP_CONTEXT, topic));
        const ui::HelpWindowState state = ui::CurrentHelpWindow();
        EXPECT_TRUE(state.visible);
        // WinHelp returns true for an absent topic too, as 9999 shows below, so its result alone
        // would not prove that the page exists.
        EXPECT_EQ(state.topic, topic) << state.title;
    }
    ui::WinHelp(nullptr, "OVEX1.HLP", ui::HELP_QUIT, 0);
}

TEST(HelpEngine, OpensTopicContentsAndCloses)
{
    ASSERT_TRUE(ui::WinHelp(nullptr, "OVEX1.HLP", ui::HELP_CONTEXT, 302));
    EXPECT_EQ(ui::CurrentHelpWindow().title, "File menu");

    ASSERT_TRUE(ui::WinHelp(nullptr, "OVEX1.HLP", ui::HELP_INDEX, 0));
    ui::HelpWindowState state = ui::CurrentHelpWindow();
    EXPECT_TRUE(state.visible);
    EXPECT_EQ(state.title, "Orla Vex Help");
    // The contents page has no number, so the 302 opened before must not linger here.
    EXPECT_FALSE(state.topic);

    ASSERT_TRUE(ui::WinHelp(nullptr, "WINHELP.HLP", ui::HELP_INDEX, 0));
    EXPECT_EQ(ui::CurrentHelpWindow().title, "How to Use Help");

    ASSERT_TRUE(ui::WinHelp(nullptr, "OVEX1.HLP", ui::HELP_QUIT, 0));
    // Lets events still queued by the closing run before visibility is read.
    QApplication::processEvents();
    EXPECT_FALSE(ui::CurrentHelpWindow().visible);
    // Closing when nothing is open is no failure either.
    EXPECT_TRUE(ui::WinHelp(nullptr, "OVEX1.HLP", ui::HELP_QUIT, 0));
}

TEST(HelpEngine, TellsOfMissingFilesAndTopicsItself)
{
    // True here means that the window opened, with the message as its title.
    ASSERT_TRUE(ui::WinHelp(nullptr, "OVEX1.HLP", ui::HELP_CONTEXT, 9999));
    EXPECT_EQ(ui::CurrentHelpWindow().title, "The help file OVEX1.HLP has no topic 9999.");
    ASSERT_TRUE(ui::WinHelp(nullptr, "NOSUCH.HLP", ui::HELP_INDEX, 0));
    EXPECT_EQ(ui::CurrentHelpWindow().title, "The help file NOSUCH.HLP could not be found.");
    // A name that tries to reach outside the help folders is never opened.
    EXPECT_FALSE(ui::FindHelpFile("../../etc/passwd"));
    EXPECT_FALSE(ui::FindHelpFile("/etc/passwd"));
    ui::WinHelp(nullptr, "OVEX1.HLP", ui::HELP_QUIT, 0);
}

} // namespace
