#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kGuardMs = 60000; // only ever reached when a test fails

// Every server gets its own name, in the test program's private runtime folder.
QString uniqueName() {
    static int counter = 0;
    return QStringLiteral("qm-single-test-%1").arg(++counter);
}

QByteArray header(quint32 size) {
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(size, out.data());
    return out;
}

QByteArray frame(char kind, const QByteArray& payload) {
    return header(static_cast<quint32>(payload.size() + 1)) + kind + payload;
}

QStringList receivedPaths(const QSignalSpy& spy) {
    QStringList paths;
    for (const QList<QVariant>& arguments : spy)
        paths << arguments.at(0).toString();
    return paths;
}

bool waitUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, kGuardMs);
}

// A server with spies on both signals.
struct Listening {
    Listening()
        : name(uniqueName()), server(name), paths(&server, &SingleInstanceServer::pathReceived),
          activations(&server, &SingleInstanceServer::activationRequested) {}
    QString name;
    SingleInstanceServer server;
    QSignalSpy paths;
    QSignalSpy activations;
};

void connectRaw(QLocalSocket& client, const QString& name) {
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
    ASSERT_LT(static_cast<size_t>(bytes.size()), sizeof(address.sun_path));
    memcpy(address.sun_path, bytes.constData(), bytes.size());
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
}

void leavePlainFile(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("left over");
}

} // namespace

TEST(SingleInstance, SecondProcessHandsOverItsPathsInOrder) {
    Listening first;
    ASSERT_TRUE(first.server.listen()) << first.server.errorString().toStdString();
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                      QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(QFileInfo(singleinstance::socketPath(first.name)).permissions() & others);

    const QStringList paths = {"/pages/a.htm", "/pages/C.HTML",
                               QString::fromUtf8("/pages/with space/é.htm")};
    QProcess second;
    QSignalSpy finished(&second, &QProcess::finished);
    second.start(QCoreApplication::applicationDirPath() + "/qm_handover_client",
                 QStringList{first.name} + paths);
    ASSERT_TRUE(finished.wait(kGuardMs)) << second.errorString().toStdString();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    EXPECT_TRUE(waitUntil([&] { return first.paths.size() >= paths.size(); }));
    EXPECT_EQ(receivedPaths(first.paths), paths);
    EXPECT_EQ(first.activations.size(), 1);
}

TEST(SingleInstance, NoRunningCopyMeansNoHandOver) {
    EXPECT_FALSE(handOverToRunningCopy({"/pages/a.htm"}, kGuardMs, uniqueName()));
}

TEST(SingleInstance, ClientsInTurnAreEachHeard) {
    Listening first;
    ASSERT_TRUE(first.server.listen());
    QStringList expected;
    for (int i = 0; i < 5; ++i) {
        expected << QStringLiteral("/pages/%1.htm").arg(i);
        ASSERT_TRUE(handOverToRunningCopy({expected.last()}, kGuardMs, first.name));
        ASSERT_TRUE(waitUntil([&] { return first.paths.size() == expected.size(); }));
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
        EXPECT_FALSE(handOverToRunningCopy({"/pages/a.htm"}, kGuardMs, copy.name));

        ASSERT_TRUE(copy.server.listen()) << copy.server.errorString().toStdString();
        EXPECT_TRUE(handOverToRunningCopy({"/pages/a.htm"}, kGuardMs, copy.name));
        EXPECT_TRUE(waitUntil([&] { return copy.paths.size() == 1; }));
        EXPECT_EQ(receivedPaths(copy.paths), QStringList{"/pages/a.htm"});
    }
}

TEST(SingleInstance, SecondServerNeverTakesTheNameFromALiveOne) {
    const QString name = uniqueName();
    auto first = std::make_unique<SingleInstanceServer>(name);
    QSignalSpy paths(first.get(), &SingleInstanceServer::pathReceived);
    ASSERT_TRUE(first->listen());
    {
        SingleInstanceServer second(name);
        EXPECT_FALSE(second.listen());
        EXPECT_FALSE(second.isListening());
    }
    // The refused server, gone again, left the first one reachable.
    EXPECT_TRUE(handOverToRunningCopy({"/pages/a.htm"}, kGuardMs, name));
    EXPECT_TRUE(waitUntil([&] { return paths.size() == 1; }));

    first.reset();
    SingleInstanceServer third(name);
    EXPECT_TRUE(third.listen());
}

TEST(SingleInstance, FramesSplitAcrossReadsAreReassembled) {
    Listening first;
    ASSERT_TRUE(first.server.listen());
    QLocalSocket client;
    connectRaw(client, first.name);
    client.write(frame('A', {}));
    client.flush();
    ASSERT_TRUE(first.activations.wait(kGuardMs));

    const QByteArray bytes = frame('O', "/split/one.htm") + frame('O', "/split/two.htm");
    for (char byte : bytes) {
        client.write(&byte, 1);
        client.flush();
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(waitUntil([&] { return first.paths.size() == 2; }));
    EXPECT_EQ(receivedPaths(first.paths), (QStringList{"/split/one.htm", "/split/two.htm"}));
}

TEST(SingleInstance, TakesTheFirstLineOfEachMessageAsThePath) {
    Listening first;
    ASSERT_TRUE(first.server.listen());
    QLocalSocket client;
    connectRaw(client, first.name);
    const QByteArray atLimit(singleinstance::kMaxBodySize - 1, 'x');
    client.write(frame('O', "") + frame('O', "\r\n/no/first/line.htm") +
                 frame('O', "/c.htm\r\nsecond line") + frame('O', atLimit) + frame('O', "/d.htm"));
    client.flush();
    EXPECT_TRUE(waitUntil([&] { return first.paths.size() == 3; }));
    EXPECT_EQ(receivedPaths(first.paths), (QStringList{"/c.htm", QString(atLimit), "/d.htm"}));
}

TEST(SingleInstance, MalformedMessagesAreDroppedWithTheConnection) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"not a frame at all", "GET / HTTP/1.0\r\n\r\n"},
        {"empty body", header(0) + frame('O', "/after.htm")},
        {"unknown kind", frame('Z', "/pages/a.htm") + frame('O', "/after.htm")},
        {"one byte over the limit",
         header(singleinstance::kMaxBodySize + 1) + 'O' + "/pages/a.htm"},
        {"huge body sent whole", header(200000) + 'O' + QByteArray(199999, 'a')},
        {"length of four gigabytes", header(0xFFFFFFFFu) + 'O'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Listening first;
        ASSERT_TRUE(first.server.listen());
        QLocalSocket client;
        connectRaw(client, first.name);
        client.write(c.bytes);
        client.flush();
        EXPECT_TRUE(waitUntil([&] { return client.state() == QLocalSocket::UnconnectedState; }));
        EXPECT_EQ(first.paths.size(), 0);

        EXPECT_TRUE(handOverToRunningCopy({"/pages/ok.htm"}, kGuardMs, first.name));
        EXPECT_TRUE(waitUntil([&] { return first.paths.size() == 1; }));
        EXPECT_EQ(receivedPaths(first.paths), QStringList{"/pages/ok.htm"});
    }
}

// Opening a file lets events run; a hand-over arriving meanwhile must wait for the slot to end.
TEST(SingleInstance, DeliveriesNeverNest) {
    Listening first;
    ASSERT_TRUE(first.server.listen());
    QStringList trace;
    QLocalSocket third;
    QObject::connect(&first.server, &SingleInstanceServer::pathReceived, [&](const QString& path) {
        trace << "begin " + path;
        if (path == "/one.htm") {
            connectRaw(third, first.name);
            // The bad frame makes the server hang up, which shows it has read the path before it.
            third.write(frame('O', "/two.htm") + frame('Z', {}));
            third.flush();
            EXPECT_TRUE(waitUntil([&] { return third.state() == QLocalSocket::UnconnectedState; }));
        }
        trace << "end " + path;
    });
    ASSERT_TRUE(handOverToRunningCopy({"/one.htm"}, kGuardMs, first.name));
    EXPECT_TRUE(waitUntil([&] { return trace.size() == 4; }));
    EXPECT_EQ(trace,
              (QStringList{"begin /one.htm", "end /one.htm", "begin /two.htm", "end /two.htm"}));
}
