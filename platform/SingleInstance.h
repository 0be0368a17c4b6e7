#pragma once
// One running copy per user. The first copy listens on a local socket in a folder private to
// the user; a later copy connects, hands over its file paths in one message (see
// HandOverMessage.h) and ends without showing a window. Each side checks that the other runs
// as the same user. The running copy takes in the whole message, answers with one byte, hangs
// up, and only then comes forward and opens the files, one after another from its event loop.

#include <QObject>
#include <QQueue>
#include <QSet>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace singleinstance {

inline const QString kDefaultName = QStringLiteral("Quillmarkv2");

// Where the socket for a server name lives: the name itself when it is an absolute path, else
// the name inside the user's private socket folder; empty when there is no such folder.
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
    // Emitted from the event loop, never while a connection is being read and never nested:
    // first the activation of a hand-over, then each of its paths that is not waiting already.
    void activationRequested();
    void pathReceived(const QString& path);

private:
    void acceptConnections();
    bool receive(QLocalSocket* socket);
    void hangUp(QLocalSocket* socket);
    void take(const QStringList& paths);
    void dispatch();

    QString m_name;
    QString m_error;
    QLocalServer* m_server;
    QQueue<QString> m_pending; // an empty entry asks for activation
    QSet<QString> m_waiting;   // what m_pending holds, each entry once
    bool m_dispatchQueued = false;
    bool m_dispatching = false;
};

// The second copy's side: connects to the running copy of the same user and hands over the
// paths, in order. Returns false when no copy of this user answers; once one does, true whatever
// happens next. A path can hold any character; only the empty one is not sent.
bool handOverToRunningCopy(const QStringList& paths, int timeoutMs,
                           const QString& name = singleinstance::kDefaultName);
