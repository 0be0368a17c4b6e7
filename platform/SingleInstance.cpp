#include "platform/SingleInstance.h"

#include "platform/HandOverMessage.h"
#include "platform/PrivateSocketFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>

#include <unistd.h>

namespace singleinstance {
namespace {

// How long listen() waits for a copy that is itself deciding whether to listen, and for a
// connect probe to a socket that may or may not have a live server behind it.
constexpr int kProbeTimeoutMs = 2000;

bool someoneAnswers(const QString& path) {
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool answered = probe.waitForConnected(kProbeTimeoutMs);
    probe.abort();
    return answered;
}

bool sameUserAtOtherEnd(const QLocalSocket& socket) {
    return peerUserId(socket.socketDescriptor()) == ::geteuid();
}

int remaining(const QDeadlineTimer& deadline) {
    return static_cast<int>(deadline.remainingTime());
}

QStringList pathsOf(const std::vector<std::string>& encoded) {
    QStringList paths;
    for (const std::string& path : encoded)
        paths << QFile::decodeName(QByteArray::fromStdString(path));
    return paths;
}

enum class Delivery { NoCopy, Answered };

// Sends one message over a connection of its own. The bytes wait in the connection once
// written, so the running copy may take them in after this copy has ended.
Delivery deliver(const QString& socketPath, const std::string& message,
                 const QDeadlineTimer& deadline) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(remaining(deadline)))
        return Delivery::NoCopy;
    if (!sameUserAtOtherEnd(socket)) {
        socket.abort();
        return Delivery::NoCopy;
    }
    socket.write(message.data(), static_cast<qint64>(message.size()));
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(remaining(deadline))) {
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(remaining(deadline));
    return Delivery::Answered;
}

} // namespace

QString socketPath(const QString& name) {
    if (QDir::isAbsolutePath(name))
        return name;
    const QString folder = privateSocketFolder();
    return folder.isEmpty() ? QString() : folder + '/' + name;
}

} // namespace singleinstance

using namespace singleinstance;

SingleInstanceServer::SingleInstanceServer(const QString& name, QObject* parent)
    : QObject(parent), m_name(name), m_server(new QLocalServer(this)) {
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceServer::acceptConnections);
}

SingleInstanceServer::~SingleInstanceServer() = default;

bool SingleInstanceServer::isListening() const {
    return m_server->isListening();
}

bool SingleInstanceServer::listen() {
    if (m_server->isListening())
        return true;
    const QString path = socketPath(m_name);
    if (path.isEmpty()) {
        m_error = QStringLiteral("no folder private to this user for the socket");
        return false;
    }
    // The lock keeps two copies starting together from both finding a stale socket and one
    // removing the socket the other has just made.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(kProbeTimeoutMs)) {
        m_error = QStringLiteral("cannot lock ") + lock.fileName();
        return false;
    }
    if (someoneAnswers(path)) {
        m_error = QStringLiteral("another copy listens on ") + path;
        return false;
    }
    // Nothing answers: whatever is at the path was left by a copy that died.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        m_error = m_server->errorString();
        return false;
    }
    m_error.clear();
    return true;
}

void SingleInstanceServer::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!sameUserAtOtherEnd(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // One byte over the limit is enough to tell an oversized message; Qt stops reading
        // from the connection there, so the buffer cannot grow further.
        socket->setReadBufferSize(static_cast<qint64>(handover::kMaxMessageBytes) + 1);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { receive(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            if (!receive(socket))
                hangUp(socket); // the client left before its message was complete
        });
        receive(socket);
    }
}

// Looks at everything the client has sent so far and, once the message is complete or broken,
// ends the connection. Returns whether it did.
bool SingleInstanceServer::receive(QLocalSocket* socket) {
    const QByteArray bytes = socket->peek(socket->bytesAvailable());
    const handover::ReadResult read =
        handover::readMessage(std::string_view(bytes.constData(), bytes.size()));
    if (read.status == handover::ReadStatus::Incomplete)
        return false;
    hangUp(socket);
    if (read.status == handover::ReadStatus::Complete)
        take(pathsOf(read.paths));
    return true;
}

void SingleInstanceServer::hangUp(QLocalSocket* socket) {
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

// Queues the hand-over and leaves the opening to the event loop: slots that open files run
// dialogs and nested event loops, which must never happen inside a socket's signal.
void SingleInstanceServer::take(const QStringList& paths) {
    for (const QString& path : QStringList{QString()} + paths) {
        if (!m_waiting.contains(path)) {
            m_waiting.insert(path);
            m_pending.enqueue(path);
        }
    }
    if (m_dispatchQueued)
        return;
    m_dispatchQueued = true;
    QMetaObject::invokeMethod(this, &SingleInstanceServer::dispatch, Qt::QueuedConnection);
}

// A slot may run a nested event loop in which further hand-overs arrive; they join the queue
// and go out from here, in order, never nested.
void SingleInstanceServer::dispatch() {
    m_dispatchQueued = false;
    if (m_dispatching)
        return;
    m_dispatching = true;
    const QPointer<SingleInstanceServer> alive(this);
    while (!m_pending.isEmpty()) {
        const QString path = m_pending.dequeue();
        m_waiting.remove(path);
        if (path.isEmpty())
            emit activationRequested();
        else
            emit pathReceived(path);
        if (!alive)
            return;
    }
    m_dispatching = false;
}

bool handOverToRunningCopy(const QStringList& paths, int timeoutMs, const QString& name) {
    const QString path = socketPath(name);
    if (path.isEmpty())
        return false;
    std::vector<std::string> encoded;
    for (const QString& each : paths)
        encoded.push_back(QFile::encodeName(each).toStdString());
    const QDeadlineTimer deadline(timeoutMs);
    bool answered = false;
    for (const std::string& message : handover::encodeMessages(encoded)) {
        if (deliver(path, message, deadline) == Delivery::NoCopy)
            return answered;
        answered = true;
    }
    return answered;
}
