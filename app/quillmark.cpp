// Program entry: hands the files over to a running copy when there is one, else opens the main
// window.

#include "app/AcceptedExtension.h"
#include "app/main.h"
#include "platform/Codec.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace {

// The accepted files among the arguments, as absolute paths, in order.
QStringList acceptedPaths(const QStringList& arguments) {
    QStringList paths;
    for (const QString& argument : arguments)
        if (isAcceptedDocument(codec::fromQt(argument)))
            paths << QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
    return paths;
}

} // namespace

int main(int argc, char* argv[]) {
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // the browser process refuses root otherwise
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Brannoc");
    QApplication::setApplicationName("Quillmark");
    QApplication::setApplicationDisplayName("Quillmark v2");
    QApplication::setWindowIcon(QIcon(":/named/QMARK.svg"));

    const QStringList arguments = QApplication::arguments().mid(1);
    if (handOverToRunningCopy(acceptedPaths(arguments), 5000))
        return 0;

    SingleInstanceServer server;
    server.listen();
    TMainForm window;
    window.listenForHandOver(&server);
    window.startUp(arguments);
    return QApplication::exec();
}
