#pragma once
// One running copy per user. The first copy listens on a local socket in the user's runtime
// folder; a later copy connects, asks it to come forward, hands over its file paths one message
// each, and ends without showing a window.
//
// Wire format: every message is a frame of a 4-byte big-endian body length followed by the body;
// the body is one kind byte ('A' bring the window forward, 'O' open a file) and, for 'O', UTF-8
// text whose first line is the path. Bodies over 64 KiB, empty bodies and unknown kinds make the
// server drop the connection.

#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace singleinstance {

inline const QString kDefaultName = QStringLiteral("Quillmarkv2");
constexpr int kMaxBodySize = 64 * 1024;

// Where the socket for a server name lives: the name itself when it is an absolute path, else
// the name inside the user's runtime folder.
QString socketPath(const QString& name);

} // namespace singleinstance

class SingleInstanceServer : public QObject {
    Q_OBJECT
public:
    explicit SingleInstanceServer(const QString& name = singleinstance::kDefaultName,
                                  QObject* parent = nullptr);
    ~SingleInstanceServer() override;

    // Starts listening, user-only. Refuses while another copy answers on the name; a socket left
    // behind by a copy that died is removed first. Returns whether the server listens.
    bool listen();
    bool isListening() const;
    QString errorString() const { return m_error; }

signals:
    void pathReceived(const QString& path);
    void activationRequested();

private:
    struct Message {
        char kind;
        QString path;
    };

    void acceptConnections();
    void readFrom(QLocalSocket* socket);
    bool readFrames(QLocalSocket* socket);
    bool enqueue(const QByteArray& body);
    void dispatch();

    QString m_name;
    QString m_error;
    QLocalServer* m_server;
    QQueue<Message> m_pending;
    bool m_dispatching = false;
};

// The second copy's side: connects to the running copy, asks it to come forward and sends one
// message per path, in order. Returns false only when no copy answers; once connected it
// returns true whatever happens next. Paths with a line break cannot be told apart from the
// first line and are not sent.
bool handOverToRunningCopy(const QStringList& paths, int timeoutMs,
                           const QString& name = singleinstance::kDefaultName);
