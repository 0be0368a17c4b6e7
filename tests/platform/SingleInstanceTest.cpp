/*
 * Checks that only one copy of the program runs per user. SingleInstanceServer listens on a local
 * socket named inside a private folder, takes hand-over messages, emits pathReceived once per new
 * path in order and activationRequested once per accepted message, and drops any malformed
 * connection. handOverToRunningCopy is the sending side and reports whether a running copy took
 * the paths. The helpers frame raw messages, connect raw sockets and leave stale socket files
 * behind. Tests that need root fork a child running as another user to check that names never
 * cross between users, and the last plain test checks how the socket folder is chosen.
 */
#include "platform/SingleInstance.h"
#include "platform/HandOverMessage.h"
#include "platform/PrivateSocketFolder.h"
#include "tests/support/WaitUntil.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Passing tests return as soon as their condition holds.
constexpr int kGuardMs = 60000; // only ever reached when a test fails

// Every server gets its own name, in the test program's private runtime folder.
QString uniqueName() {
    // A static counter, so each call in this process gives a new name and no two servers share a
    // socket.
    static int counter = 0;
    return QStringLiteral("qm-single-test-%1").arg(++counter);
}

// The same four-byte big-endian length that frames a path, used here to build malformed messages
// by hand.
QByteArray header(quint32 size) {
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(size, out.data());
    return out;
}

// One whole hand-over message for the paths, as a second copy sends it.
QByteArray message(const std::vector<std::string>& paths) {
    const std::vector<std::string> messages = handover::encodeMessages(paths);
    EXPECT_EQ(messages.size(), 1u);
    return QByteArray::fromStdString(messages.front());
}

// Each emission's first argument is the path, and the spy keeps the emissions in order.
QStringList receivedPaths(const QSignalSpy& spy) {
    QStringList paths;
    for (const QList<QVariant>& arguments : spy)
        paths << arguments.at(0).toString();
    return paths;
}

// A server with spies on both signals.
struct Listening {
    // Members are set up in the order they are declared, so name comes before server, which needs
    // it, and the spies come after the server they watch.
    Listening()
        : name(uniqueName()), server(name), paths(&server, &SingleInstanceServer::pathReceived),
          activations(&server, &SingleInstanceServer::activationRequested) {}
    QString name;
    SingleInstanceServer server;
    QSignalSpy paths;
    QSignalSpy activations;
};

void connectRaw(QLocalSocket& client, const QString& name) {
    // Connecting to the socket file directly, without handOverToRunningCopy, lets a test send any
    // bytes it likes.
    client.connectToServer(singleinstance::socketPath(name));
    ASSERT_TRUE(client.waitForConnected(kGuardMs));
}

// Leaves what a copy that crashed leaves: a socket file that nobody listens on.
void leaveDeadSocket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // Strictly less than the buffer, so the zeroed address keeps a terminating zero.
    ASSERT_LT(static_cast<size_t>(bytes.size()), sizeof(address.sun_path));
    memcpy(address.sun_path, bytes.constData(), bytes.size());
    // The socket is bound but never listens, and closing it leaves the file in place with nobody
    // to accept connections.
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

void leavePlainFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("left over");
}

} // namespace

// Any name a file can have arrives, in order, each once.
TEST(SingleInstance, SecondProcessHandsOverItsPathsInOrder) {
    Listening first;
    ASSERT_TRUE(first.server.listen()) << first.server.errorString().toStdString();
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The socket file gives nothing to group or others.
    EXPECT_FALSE(QFileInfo(singleinstance::socketPath(first.name)).permissions() & others);

    // These names have a line break, an uppercase extension, a space and a non-ASCII letter, and
    // the last repeats the first.
    const QStringList paths = {"/pages/a.htm", "/pages/line\nbreak.htm", "/pages/C.HTML",
                               QString::fromUtf8("/pages/with space/é.htm"), "/pages/a.htm"};
    QProcess second;
    QSignalSpy finished(&second, &QProcess::finished);
    // The helper program is built next to the tests; it takes the server name, then the paths.
    second.start(QCoreApplication::applicationDirPath() + "/qm_handover_client",
                 QStringList{first.name} + paths);
    ASSERT_TRUE(finished.wait(kGuardMs)) << second.errorString().toStdString();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    // The repeat of the first path is delivered only once.
    const QStringList once = paths.mid(0, 4);
    // Delivery happens on this side's event loop, so the test polls for it rather than reading the
    // spy at once.
    EXPECT_TRUE(waitUntil([&] { return first.paths.size() >= once.size(); }, kGuardMs));
    EXPECT_EQ(receivedPaths(first.paths), once);
    EXPECT_EQ(first.activations.size(), 1);
}

TEST(SingleInstance, NoRunningCopyMeansNoHandOver) {
    // A new name has no server behind it, so the hand-over fails.
    EXPECT_FALSE(handOverToRunningCopy({"/pages/a.htm"}, kGuardMs, uniqueName()));
}

TEST(SingleInstance, ClientsInTurnAreEachHeard) {
    Listening first;
    ASSERT_TRUE(first.server.listen());
    QStringList expected;
    for (int i = 0; i < 5; ++i) {
        expected << QStringLiteral("/pages/%1.htm").arg(i);
        ASSERT_TRUE(handOverToRunningCopy({expected.last()}, kGuardMs, first.name));
        // Each delivery is awaited before the next client starts, so every client must be served
        // after the one before it has gone.
        ASSERT_TRUE(waitUntil([&] { return first.paths.size() == expected.size(); }, kGuardMs));
    }
    EXPECT_EQ(receivedPaths(first.paths), expected);
    EXPECT_EQ(first.activations.size(), 5);
}

TEST(SingleInstance, LeftOverSocketDoesNotBlockANewServer) {
    const struct {
        const char* name;
        void (*leave)(const QString&);
    } cases[] = {{"crashed copy's socket", leaveDeadSocket}, {"plain file", leavePlainFile}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listening copy;
        c.leave(singleinstance::socketPath(copy.name));
        ASSERT_TRUE(QFileInfo::exists(singleinstance::socketPath(copy.name)));
        // While nobody listens on the leftover file, a hand-over fails.
        EXPECT_FALSE(handOverToRunningCopy({"/pages/a.htm"}, kGuardMs, copy.name));

        // listen must succeed even though a file already holds the socket path.
        ASSERT_TRUE(copy.server.listen()) << copy.server.errorString().toStdString();
        EXPECT_TRUE(handOverToRunningCopy({"/pages/a.htm"}, kGuardMs, copy.name));
        EXPECT_TRUE(waitUntil([&] { return copy.paths.size() == 1; }, kGuardMs));
        EXPECT_EQ(receivedPaths(copy.paths), QStringList{"/pages/a.htm"});
    }
}

TEST(SingleInstance, SecondServerNeverTakesTheNameFromALiveOne) {
    const QString name = uniqueName();
    // Held in a unique_ptr so the test can destroy it partway through with reset.
    auto first = std::make_unique<SingleInstanceServer>(name);
    QSignalSpy paths(first.get(), &SingleInstanceServer::pathReceived);
    ASSERT_TRUE(first->listen());
    {
        SingleInstanceServer second(name);
        // A live server keeps its name, and the second one neither listens nor reports listening.
        EXPECT_FALSE(second.listen());
        EXPECT_FALSE(second.isListening());
    }
    // The refused server, gone again, left the first one reachable.
    EXPECT_TRUE(handOverToRunningCopy({"/pages/a.htm"}, kGuardMs, name));
    EXPECT_TRUE(waitUntil([&] { return paths.size() == 1; }, kGuardMs));

    first.reset();
    SingleInstanceServer third(name);
    // Once the first server is gone, its name can be taken again.
    EXPECT_TRUE(third.listen());
}

TEST(SingleInstance, MessagesSplitAcrossReadsAreReassembled) {
    Listening first;
    ASSERT_TRUE(first.server.listen());
    QLocalSocket client;
    connectRaw(client, first.name);
    const QByteArray bytes = message({"/split/one.htm", "/split/two.htm"});
    // One byte per write, with a flush and an event pass after each, so the server sees many
    // partial reads and must keep the unfinished prefix between them.
    for (char byte : bytes) {
        client.write(&byte, 1);
        client.flush();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(waitUntil([&] { return first.paths.size() == 2; }, kGuardMs));
    EXPECT_EQ(receivedPaths(first.paths), (QStringList{"/split/one.htm", "/split/two.htm"}));
    EXPECT_EQ(first.activations.size(), 1);
    // After a whole message, the server closes the connection itself.
    EXPECT_TRUE(
        waitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }, kGuardMs));
}

TEST(SingleInstance, MalformedMessagesAreDroppedWithTheConnection) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"not a message at all", "GET / HTTP/1.0\r\n\r\n"},
        {"NUL inside a path", header(6) + QByteArray("/a\0.ht", 6) + header(0)},
        {"bytes after the end mark", message({"/pages/a.htm"}) + "x"},
        {"huge path sent whole", header(2000000) + QByteArray(2000000, 'a') + header(0)},
        {"length of four gigabytes", header(0xFFFFFFFFu) + "/pages/a.htm"},
        {"sound paths running past the size limit",
         [] {
             QByteArray bytes;
             while (bytes.size() <= static_cast<qsizetype>(handover::kMaxMessageBytes))
                 bytes += header(1000) + QByteArray(1000, 'a');
             return bytes;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh server for each case, so a dropped connection in one case cannot affect the
        // next.
        Listening first;
        ASSERT_TRUE(first.server.listen());
        QLocalSocket client;
        connectRaw(client, first.name);
        client.write(c.bytes);
        client.flush();
        EXPECT_TRUE(
            waitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }, kGuardMs));
        // The server hung up without emitting a path or an activation.
        EXPECT_EQ(first.paths.size(), 0);
        EXPECT_EQ(first.activations.size(), 0);

        // The same server must still take a sound hand-over after dropping a bad one.
        EXPECT_TRUE(handOverToRunningCopy({"/pages/ok.htm"}, kGuardMs, first.name));
        EXPECT_TRUE(waitUntil([&] { return first.paths.size() == 1; }, kGuardMs));
        EXPECT_EQ(receivedPaths(first.paths), QStringList{"/pages/ok.htm"});
    }
}

// Opening a file runs the event loop (a question, a progress pump). The sender going away
// meanwhile and another hand-over arriving must neither crash the receiver nor nest deliveries;
// a name already waiting is not queued twice.
TEST(SingleInstance, SlotsThatRunTheEventLoopSeeEachPathOnceInTurn) {
    Listening first;
    ASSERT_TRUE(first.server.listen());
    QStringList trace;
    QProcess other;
    // The connections the server has taken, and those it still holds: a connection is let go
    // once its whole message is queued.
    auto* listener = first.server.findChild<QLocalServer*>();
    ASSERT_NE(listener, nullptr);
    int connections = 0;
    // Counting new connections, together with the sockets still parented to the listener, shows
    // when the other client's connection has been both accepted and let go.
    QObject::connect(listener, &QLocalServer::newConnection, [&] { ++connections; });
    const auto heldConnections = [&] { return listener->findChildren<QLocalSocket*>().size(); };
    QObject::connect(&first.server, &SingleInstanceServer::pathReceived, [&](const QString& path) {
        trace << "begin " + path;
        // Only the first delivery starts another hand-over and then spins the event loop, as a
        // modal dialog would, inside the slot.
        if (path == "/one.htm") {
            other.start(QCoreApplication::applicationDirPath() + "/qm_handover_client",
                        {first.name, "/three.htm", "/two.htm", "/three.htm"});
            EXPECT_TRUE(other.waitForStarted(kGuardMs));
            // As a message box does: events, deferred deletions included, until the other
            // process is gone and its message taken in.
            EXPECT_TRUE(waitUntil(
                [&] {
                    return other.state() == QProcess::NotRunning && connections == 2 &&
                           heldConnections() == 0;
                },
                kGuardMs));
            EXPECT_EQ(other.exitCode(), 0);
        }
        trace << "end " + path;
    });
    ASSERT_TRUE(handOverToRunningCopy({"/one.htm", "/two.htm"}, kGuardMs, first.name));
    EXPECT_TRUE(waitUntil([&] { return trace.size() == 6; }, kGuardMs));
    // The other client's paths come after /two.htm rather than nested inside the /one.htm slot,
    // and /three.htm, sent twice, comes once.
    EXPECT_EQ(trace, (QStringList{"begin /one.htm", "end /one.htm", "begin /two.htm",
                                  "end /two.htm", "begin /three.htm", "end /three.htm"}));
    // One activation for each accepted message.
    EXPECT_EQ(first.activations.size(), 2);
}

TEST(SingleInstance, SocketFolderMustBeTheUsersAndClosedToOthers) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const uid_t me = ::geteuid();
    const auto folder = [&](const QString& name, mode_t mode) {
        const QString path = root.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
        return path;
    };
    const QString closed = folder("closed", 0700);
    const QString groupCanRead = folder("group", 0750);
    const QString othersCanEnter = folder("others", 0701);
    const QString link = root.filePath("link");
    ASSERT_TRUE(QFile::link(closed, link));
    leavePlainFile(root.filePath("plain"));

    // A folder counts as private only if it is a real directory owned by the given user with no
    // group or other permission bits. That rules out 0750, 0701, a symbolic link to a closed
    // folder, a plain file, a missing path and an empty path.
    EXPECT_TRUE(singleinstance::isPrivateFolder(closed, me));
    for (const QString& path : {groupCanRead, othersCanEnter, link, root.filePath("plain"),
                                root.filePath("missing"), QString()})
        EXPECT_FALSE(singleinstance::isPrivateFolder(path, me)) << path.toStdString();
    EXPECT_FALSE(singleinstance::isPrivateFolder(closed, me + 1)) << "another user's folder";

    // A private runtime folder is used as it is; else the program's own folder in the cache,
    // made private, and none at all when that one is not the user's own folder either.
    const QString cache = root.filePath("cache");
    // The fallback folder is cache + "/sockets"; it is created and made private when the runtime
    // folder is empty or not private.
    const QString own = cache + "/sockets";
    EXPECT_EQ(singleinstance::privateSocketFolder(closed, cache, me), closed);
    for (const QString& runtime : {QString(), groupCanRead, link}) {
        EXPECT_EQ(singleinstance::privateSocketFolder(runtime, cache, me), own);
        EXPECT_TRUE(singleinstance::isPrivateFolder(own, me));
    }
    // The fallback is opened to everyone here, and the next call closes it again instead of
    // refusing it.
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0777), 0);
    EXPECT_EQ(singleinstance::privateSocketFolder(QString(), cache, me), own);
    EXPECT_TRUE(singleinstance::isPrivateFolder(own, me)) << "closed again";
    // For a user who does not own the fallback folder, no folder is given.
    EXPECT_EQ(singleinstance::privateSocketFolder(QString(), cache, me + 1), QString());

    const QString planted = root.filePath("planted");
    ASSERT_TRUE(QDir().mkpath(planted));
    // A symbolic link planted where the fallback should be is refused, giving an empty path.
    ASSERT_TRUE(QFile::link(groupCanRead, planted + "/sockets"));
    EXPECT_EQ(singleinstance::privateSocketFolder(QString(), planted, me), QString());
}

namespace {

// Used as both group and user id in the child, which differs from the root user the tests using it
// run as.
constexpr uid_t kNobody = 65534;

// Runs body in a child process as another user; returns the number it writes, or -1.
long asAnotherUser(const std::function<long()>& body, const std::function<void()>& meanwhile) {
    // The pipe carries the child's result back to the parent.
    int report[2];
    if (::pipe(report) != 0)
        return -1;
    const pid_t child = ::fork();
    // The child drops its group before its user, since after setuid it would no longer have the
    // right to call setgid; if either call fails, it reports -1.
    if (child == 0) {
        ::close(report[0]);
        long result = -1;
        if (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)
            result = body();
        (void)!::write(report[1], &result, sizeof result);
        ::_exit(0);
    }
    ::close(report[1]);
    // Runs in the parent while the child works.
    meanwhile();
    long result = -1;
    pollfd wait{report[0], POLLIN, 0};
    // Waits up to the guard for the child's report; if none arrives or it is short, the result
    // stays -1.
    waitUntil([&] { return ::poll(&wait, 1, 0) > 0; }, kGuardMs);
    if (::poll(&wait, 1, 0) > 0 && ::read(report[0], &result, sizeof result) != sizeof result)
        result = -1;
    ::close(report[0]);
    ::waitpid(child, nullptr, 0);
    return result;
}

// Binds and listens, or connects, to the path, and returns the descriptor, or -1 on failure.
int unixSocket(const QString& path, bool listening) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // The copy is capped at 100 bytes, so the zeroed address keeps a terminating zero.
    memcpy(address.sun_path, bytes.constData(), std::min<size_t>(bytes.size(), 100));
    const auto* at = reinterpret_cast<sockaddr*>(&address);
    if (listening ? ::bind(fd, at, sizeof address) != 0 || ::listen(fd, 1) != 0
                  : ::connect(fd, at, sizeof address) != 0)
        return -1;
    return fd;
}

// Everything the peer sends until it hangs up or stays silent for two seconds.
long bytesUntilHangUp(int fd) {
    long total = 0;
    char buffer[4096];
    pollfd wait{fd, POLLIN, 0};
    while (::poll(&wait, 1, 2000) > 0) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A read of zero means the peer hung up.
        if (got <= 0)
            break;
        total += got;
    }
    return total;
}

// Opened to everyone so a process of another user can create and reach sockets in it.
QString sharedFolder(const QTemporaryDir& dir) {
    ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
    return dir.path();
}

} // namespace

TEST(SingleInstance, NamesNeverGoToAnotherUsersServer) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "running a listener as another user needs root";
    QTemporaryDir dir;
    const QString path = sharedFolder(dir) + "/foreign";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    bool handedOver = true;
    const long received = asAnotherUser(
        [&]() -> long {
            const int server = unixSocket(path, true);
            (void)!::write(ready[1], "r", 1);
            pollfd wait{server, POLLIN, 0};
            if (server < 0 || ::poll(&wait, 1, kGuardMs) <= 0)
                return -1;
            return bytesUntilHangUp(::accept(server, nullptr, nullptr));
        },
        [&] {
            char byte;
            // The parent waits for the listener to exist before handing over to it.
            ASSERT_EQ(::read(ready[0], &byte, 1), 1);
            handedOver = handOverToRunningCopy({"/secret/page.htm"}, kGuardMs, path);
        });
    EXPECT_FALSE(handedOver);
    // The listener got no bytes at all, so a server owned by another user is told nothing.
    EXPECT_EQ(received, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(SingleInstance, ClientsOfAnotherUserAreRefused) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "connecting as another user needs root";
    QTemporaryDir dir;
    SingleInstanceServer server(sharedFolder(dir) + "/open-to-all");
    QSignalSpy paths(&server, &SingleInstanceServer::pathReceived);
    ASSERT_TRUE(server.listen());
    // The socket file itself is opened to all, so only the server's own check can turn the other
    // user away.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path() + "/open-to-all").constData(), 0777), 0);
    const QByteArray bytes = message({"/from/another/user.htm"});
    const long answered = asAnotherUser(
        [&]() -> long {
            const int client = unixSocket(dir.path() + "/open-to-all", false);
            if (client < 0 || ::write(client, bytes.constData(), bytes.size()) != bytes.size())
                return -1;
            // Counts what the server sends back before it hangs up or falls silent.
            return bytesUntilHangUp(client);
        },
        [] {});
    EXPECT_EQ(answered, 0) << "the server hung up";
    // An event pass here would deliver any hand-over the server had taken in.
    QCoreApplication::processEvents(); // a hand-over taken in would be delivered here
    EXPECT_EQ(paths.size(), 0);
}
