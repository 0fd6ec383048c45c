// The local activation request a later start sends when there is no session
// bus: answered only for the one word, the socket file the user's alone.
#include "ui/system/ActivationSocket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <future>
#include <string>

namespace {

// Runs the asker on a thread of its own while this thread's event loop
// serves the listener.
template <typename Ask>
auto WhileServing(Ask ask)
{
    auto answer = std::async(std::launch::async, ask);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                10000));
    return answer.get();
}

// What the listener answers to these bytes from a plain client, which then
// waits for the listener to close the connection.
std::string AnswerTo(const std::string& path, const std::string& sent)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return "(no connection)";
    }
    ::send(fd, sent.data(), sent.size(), MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    std::string answer;
    char buffer[64];
    for (ssize_t got; (got = ::recv(fd, buffer, sizeof(buffer), 0)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return answer;
}

TEST(ActivationSocket, EachActivateRequestIsAnsweredAndRunsTheHandlerOnce)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("copy.socket").toStdString();
    int activations = 0;
    ui::ActivationListener listener(path, [&] { ++activations; });
    ASSERT_TRUE(listener.Listening());

    EXPECT_TRUE(WhileServing([&] { return ui::AskToActivate(path, QDeadlineTimer(5000)); }));
    EXPECT_TRUE(WhileServing([&] { return ui::AskToActivate(path, QDeadlineTimer(5000)); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(activations, 2);
}

TEST(ActivationSocket, OnlyAFirstLineOfTheOneWordIsAnswered)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("copy.socket").toStdString();
    int activations = 0;
    ui::ActivationListener listener(path, [&] { ++activations; });
    ASSERT_TRUE(listener.Listening());

    const struct {
        std::string sent;
        std::string answer;
    } cases[] = {
        {"hello\n", ""},
        {"activate now\n", ""},
        {"ACTIVATE\n", ""},
        {"activate", ""}, // no line end before the client closed
        {std::string(200, 'a'), ""},
        {"activate\n", "done\n"},
        {"activate\nanything else", "done\n"},
    };
    int answered = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(WhileServing([&] { return AnswerTo(path, c.sent); }), c.answer) << c.sent;
        answered += c.answer.empty() ? 0 : 1;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(activations, answered);
}

TEST(ActivationSocket, TheSocketFileIsTheUsersAloneReplacesALeftOneAndGoesWithTheListener)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("copy.socket").toStdString();
    {
        // A file left behind by a copy that ended without removing it.
        ui::ActivationListener left(path, [] {});
        ASSERT_TRUE(left.Listening());
        ASSERT_EQ(::link(path.c_str(), (path + ".kept").c_str()), 0);
    }
    EXPECT_NE(::access(path.c_str(), F_OK), 0); // removed with its listener
    ASSERT_EQ(::rename((path + ".kept").c_str(), path.c_str()), 0);

    const mode_t oldMask = ::umask(0);
    ui::ActivationListener listener(path, [] {});
    ::umask(oldMask);
    ASSERT_TRUE(listener.Listening());
    struct stat status {};
    ASSERT_EQ(::lstat(path.c_str(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(WhileServing([&] { return AnswerTo(path, "activate\n"); }), "done\n");
}

TEST(ActivationSocket, AskingWhereNobodyListensGivesUpAtTheDeadline)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("copy.socket").toStdString();
    QElapsedTimer waited;
    waited.start();
    EXPECT_FALSE(ui::AskToActivate(path, QDeadlineTimer(200)));
    EXPECT_GE(waited.elapsed(), 150);
    EXPECT_FALSE(ui::AskToActivate(std::string(200, 'x'), QDeadlineTimer(200))); // too long for a socket address
}

} // namespace
