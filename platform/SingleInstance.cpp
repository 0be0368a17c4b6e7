#include "platform/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QtEndian>

#include <unistd.h>

namespace singleinstance {
namespace {

constexpr int kHeaderSize = 4;
constexpr char kActivate = 'A';
constexpr char kOpen = 'O';
// How long listen() waits for a copy that is itself deciding whether to listen, and for a
// connect probe to a socket that may or may not have a live server behind it.
constexpr int kProbeTimeoutMs = 2000;

QByteArray frame(char kind, const QByteArray& payload) {
    QByteArray out(kHeaderSize, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(payload.size() + 1), out.data());
    out += kind;
    out += payload;
    return out;
}

QString firstLine(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n')
            return text.left(i);
    }
    return text;
}

bool hasLineBreak(const QString& text) {
    return text.contains('\n') || text.contains('\r');
}

bool someoneAnswers(const QString& path) {
    QLocalSocket probe;
    probe.connectToServer(path);
    const bool answered = probe.waitForConnected(kProbeTimeoutMs);
    probe.abort();
    return answered;
}

} // namespace

QString socketPath(const QString& name) {
    if (QDir::isAbsolutePath(name))
        return name;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime + '/' + name;
    // Without a runtime folder the socket goes to the shared temporary folder, so the user id
    // keeps two users' copies apart.
    return QDir::tempPath() + '/' + name + '-' + QString::number(::getuid());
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
        // A frame at the size limit fits; a client that sends more is cut off before it can
        // make the buffer grow.
        socket->setReadBufferSize(kHeaderSize + kMaxBodySize);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
            readFrom(socket);
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

void SingleInstanceServer::readFrom(QLocalSocket* socket) {
    if (!readFrames(socket)) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    dispatch();
}

// Takes every complete frame off the socket; a partial frame stays in the socket's buffer until
// the rest arrives. Returns false on a frame that breaks the format.
bool SingleInstanceServer::readFrames(QLocalSocket* socket) {
    while (socket->bytesAvailable() >= kHeaderSize) {
        const QByteArray header = socket->peek(kHeaderSize);
        const quint32 size = qFromBigEndian<quint32>(header.constData());
        if (size == 0 || size > static_cast<quint32>(kMaxBodySize))
            return false;
        if (socket->bytesAvailable() < kHeaderSize + static_cast<qint64>(size))
            return true;
        socket->skip(kHeaderSize);
        if (!enqueue(socket->read(size)))
            return false;
    }
    return true;
}

bool SingleInstanceServer::enqueue(const QByteArray& body) {
    const char kind = body.at(0);
    if (kind == kActivate) {
        m_pending.enqueue({kind, QString()});
        return true;
    }
    if (kind != kOpen)
        return false;
    const QString path = firstLine(QString::fromUtf8(body.mid(1)));
    if (!path.isEmpty())
        m_pending.enqueue({kind, path});
    return true;
}

// Opening a file lets pending events run, so messages may arrive while a slot is still busy
// with the previous one; they wait in the queue and go out in order, never nested.
void SingleInstanceServer::dispatch() {
    if (m_dispatching)
        return;
    m_dispatching = true;
    const QPointer<SingleInstanceServer> alive(this);
    while (!m_pending.isEmpty()) {
        const Message message = m_pending.dequeue();
        if (message.kind == kActivate)
            emit activationRequested();
        else
            emit pathReceived(message.path);
        if (!alive)
            return;
    }
    m_dispatching = false;
}

bool handOverToRunningCopy(const QStringList& paths, int timeoutMs, const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(socketPath(name));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray data = frame(kActivate, QByteArray());
    for (const QString& path : paths) {
        const QByteArray text = path.toUtf8();
        if (!text.isEmpty() && text.size() < kMaxBodySize && !hasLineBreak(path))
            data += frame(kOpen, text);
    }
    socket.write(data);
    const QDeadlineTimer deadline(timeoutMs);
    while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(deadline.remainingTime())) {
    }
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(deadline.remainingTime());
    return true;
}
