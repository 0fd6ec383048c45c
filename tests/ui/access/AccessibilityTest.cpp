// What assistive technology reads of windows: the texts a window publishes,
// the events that tell of their changes, windows left out of the tree, and
// regions of a client area as accessible objects of their own.
#include "AccessibleEventLog.h"
#include "ui/access/Accessibility.h"
#include "ui/access/AccessibleRegion.h"
#include "ui/window/NativeWindow.h"
#include "ui/window/Window.h"

#include <QAccessible>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ui::AccessibleRole;

// Asks Qt for the object of the window's widget. Qt keeps the object and owns it, so the tests
// compare the pointers and do not delete them.
QAccessibleInterface* ObjectOf(const ui::TWindow& window) { return QAccessible::queryAccessibleInterface(window.HWindow); }

// A missing object gives a text of its own, so that a comparison fails with a readable message
// instead of a null pointer being followed.
std::string Text(const QAccessibleInterface* object, QAccessible::Text kind)
{
    return object ? object->text(kind).toStdString() : "(no object)";
}

// The names of an object's children, in order.
std::vector<std::string> ChildNames(const QAccessibleInterface* object)
{
    std::vector<std::string> names;
    for (int i = 0; i < object->childCount(); ++i)
        names.push_back(Text(object->child(i), QAccessible::Name));
    return names;
}

// A top-level window of 400 × 300 at (50, 40) with two child windows side by side.
class Accessibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The main window has to be created before its children, which need its native window as
        // their parent. The children are moved after their own creation, and the events this
        // queues are handled before a test begins.
        main = std::make_unique<ui::TWindow>(nullptr, "main");
        main->Attr = {ui::WS_OVERLAPPEDWINDOW | ui::WS_VISIBLE, 50, 40, 400, 300};
        ASSERT_TRUE(main->Create());
        left = new ui::TWindow(main.get(), "left");
        right = new ui::TWindow(main.get(), "right");
        ASSERT_TRUE(left->Create());
        ASSERT_TRUE(right->Create());
        left->MoveWindow(0, 250, 100, 50, false);
        right->MoveWindow(100, 250, 100, 50, false);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<ui::TWindow> main;
    ui::TWindow* left = nullptr;
    ui::TWindow* right = nullptr;
};

// Follows published texts to the objects Qt hands out, then checks the tree from both ends: the
// parent's list of children and its index of one, and the child's link back to its parent.
TEST_F(Accessibility, PublishedTextsAreWhatTheWindowsObjectReads)
{
    ui::PublishAccessible(*left, AccessibleRole::StaticText, "London", "9:00 AM");
    ui::PublishAccessible(*right, AccessibleRole::StaticText, "Paris", "10:00 AM, daylight saving time");

    QAccessibleInterface* object = ObjectOf(*left);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->role(), QAccessible::StaticText);
    EXPECT_EQ(Text(object, QAccessible::Name), "London");
    EXPECT_EQ(Text(object, QAccessible::Description), "9:00 AM");
    EXPECT_EQ(Text(ObjectOf(*right), QAccessible::Description), "10:00 AM, daylight saving time");
    EXPECT_EQ(ObjectOf(*main)->role(), QAccessible::Client) << "a window that publishes nothing";
    // A top-level window has two objects, an outer one for the frame with the title and an inner
    // one for the client area. The child windows hang from the inner one.
    QAccessibleInterface* frame = ObjectOf(*main)->parent();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window) << "the frame around the top-level window's client area";
    EXPECT_EQ(Text(frame, QAccessible::Name), "main") << "named by its title";

    // The parent lists both, in order, and each knows its place and parent.
    EXPECT_EQ(ChildNames(ObjectOf(*main)), (std::vector<std::string>{"London", "Paris"}));
    EXPECT_EQ(ObjectOf(*main)->indexOfChild(ObjectOf(*right)), 1);
    EXPECT_EQ(ObjectOf(*right)->parent(), ObjectOf(*main));
}

TEST_F(Accessibility, ListenersHearOfEachChangedTextOnce)
{
    AccessibleEventLog log;
    struct Step {
        const char* name;
        const char* description;
        int nameEvents;
        int descriptionEvents;
        const char* why;
    };
    // The rows build on one another: each is compared with the texts that the row before it
    // published, so their order matters.
    const Step steps[] = {
        {"London", "9:00 AM", 1, 1, "the first texts are news"},
        {"London", "9:00 AM", 0, 0, "the same texts again are not"},
        {"London", "9:01 AM", 0, 1, "a new time changes the description only"},
        {"Paris", "9:01 AM", 1, 0, "a new city changes the name only"},
        {"Paris", "", 0, 1, "an emptied description is a change too"},
    };
    QAccessibleInterface* object = ObjectOf(*left);
    for (const Step& step : steps) {
        // The log is emptied before each step, so the counts are those of one publication and not
        // a running total.
        log.Clear();
        ui::PublishAccessible(*left, AccessibleRole::StaticText, step.name, step.description);
        EXPECT_EQ(log.Count(object, QAccessible::NameChanged), step.nameEvents) << step.why;
        EXPECT_EQ(log.Count(object, QAccessible::DescriptionChanged), step.descriptionEvents) << step.why;
    }
}

TEST_F(Accessibility, HiddenWindowIsNotAmongItsParentsChildren)
{
    ui::PublishAccessible(*left, AccessibleRole::StaticText, "London", "");
    ui::PublishAccessible(*right, AccessibleRole::StaticText, "Paris", "");
    ui::HideFromAccessibility(*left);
    EXPECT_EQ(ChildNames(ObjectOf(*main)), (std::vector<std::string>{"Paris"}));
    // The hidden window can still be asked for its object directly, but the parent must not give
    // it a place. The list of children and the index have to agree on this.
    EXPECT_EQ(ObjectOf(*main)->indexOfChild(ObjectOf(*left)), -1);
    EXPECT_TRUE(left->IsWindowVisible()) << "it still shows on the screen";
}

TEST_F(Accessibility, DestroyedWindowLeavesTheTreeAtOnce)
{
    ui::PublishAccessible(*right, AccessibleRole::StaticText, "Paris", "");
    left->CloseWindow(); // its widget lingers until the event loop deletes it
    // No events are handled between the closing and this check, so the tree must leave the window
    // out while its widget still exists.
    EXPECT_EQ(ChildNames(ObjectOf(*main)), (std::vector<std::string>{"Paris"}));
    // A window without a native window has nothing to publish to.
    ui::TWindow unmade(main.get(), "unmade");
    // Create was not called for this window, so the call has to do nothing, and the parent's list
    // must stay as it was.
    ui::PublishAccessible(unmade, AccessibleRole::StaticText, "nowhere", "");
    EXPECT_EQ(ChildNames(ObjectOf(*main)), (std::vector<std::string>{"Paris"}));
}

TEST_F(Accessibility, RegionsComeFirstWithTheirPlaceOnTheScreen)
{
    // The region is made after both child windows were created in SetUp, yet it is expected at
    // index 0: regions precede windows whatever the order of their making.
    ui::AccessibleRegion map(*main, AccessibleRole::Graphic, "World map");
    // The rectangle is in the client coordinates of the window. The object reports screen
    // coordinates, which is why the expected place below starts from the mapped origin.
    map.SetRect(ui::Rect{0, 0, 400, 250});
    map.SetDescription("The sun is overhead.");
    ui::PublishAccessible(*left, AccessibleRole::StaticText, "London", "");
    ui::PublishAccessible(*right, AccessibleRole::StaticText, "Paris", "");

    QAccessibleInterface* window = ObjectOf(*main);
    EXPECT_EQ(ChildNames(window), (std::vector<std::string>{"World map", "London", "Paris"}));
    QAccessibleInterface* region = window->child(0);
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(region->isValid());
    EXPECT_EQ(region->object(), nullptr) << "no widget of its own";
    EXPECT_EQ(region->role(), QAccessible::Graphic);
    EXPECT_EQ(Text(region, QAccessible::Description), "The sun is overhead.");
    EXPECT_EQ(region->parent(), window);
    EXPECT_EQ(window->indexOfChild(region), 0);
    // Qt and its clients recognise an object by its pointer and id, so asking twice must not make
    // a second object.
    EXPECT_EQ(window->child(0), region) << "the same object every time";
    const QPoint origin = main->HWindow->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(region->rect(), QRect(origin, QSize(400, 250)));
    EXPECT_FALSE(region->state().invisible);
    map.SetRect(ui::Rect{});
    EXPECT_TRUE(region->state().invisible) << "an empty area shows nothing";
}

TEST_F(Accessibility, RegionAnnouncesEachNewDescriptionOnceAndLeavesWhenItGoes)
{
    // The log has to listen before the first description is set, or that event would be lost. The
    // region's object is fetched afterwards and used to pick out its events.
    AccessibleEventLog log;
    // Held by pointer so that the test can end the region's life while the window lives on.
    auto map = std::make_unique<ui::AccessibleRegion>(*main, AccessibleRole::Graphic, "World map");
    map->SetDescription("noon");
    QAccessibleInterface* region = ObjectOf(*main)->child(0);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(log.Count(region, QAccessible::DescriptionChanged), 1);
    map->SetDescription("noon");
    EXPECT_EQ(log.Count(region, QAccessible::DescriptionChanged), 1) << "a repeat tells nobody";
    map->SetDescription("one o'clock");
    EXPECT_EQ(log.Count(region, QAccessible::DescriptionChanged), 2);

    // The id is taken while the region exists. Afterwards the pointer may no longer be used, but
    // the id can still be looked up and must lead to nothing.
    const QAccessible::Id id = QAccessible::uniqueId(region);
    map.reset();
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr) << "its object is deleted with it";
    EXPECT_EQ(ObjectOf(*main)->childCount(), 2) << "the two child windows remain";
}

} // namespace
