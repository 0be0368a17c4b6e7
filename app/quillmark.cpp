// Program entry: answers --help and --version, else hands the files over to a running copy when
// there is one, else opens the main window.

#include "app/AcceptedExtension.h"
#include "app/CommandLine.h"
#include "app/main.h"
#include "platform/Codec.h"
#include "platform/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace {

// Help, version and faulty options are answered before a display is opened, so they work
// without one and never reach a running copy. Returns the exit status, or -1 to go on.
int answerAlone(const commandline::Request& request) {
    switch (request.action) {
    case commandline::Action::Run:
        return -1;
    case commandline::Action::Help:
        std::fputs(commandline::helpText().c_str(), stdout);
        break;
    case commandline::Action::Version:
        std::fputs(commandline::versionText(QM_VERSION).c_str(), stdout);
        break;
    case commandline::Action::Error:
        std::fputs((request.message + "\n").c_str(), stderr);
        break;
    }
    return commandline::exitStatus(request.action);
}

QStringList fromLocal(const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromLocal8Bit(argument.data(), qsizetype(argument.size()));
    return list;
}

// The files among the arguments that the program opens, as absolute paths, in order.
QStringList acceptedPaths(const QStringList& arguments) {
    QStringList paths;
    for (const QString& argument : arguments)
        if (isLaunchedDocument(codec::fromQt(argument)))
            paths << QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
    return paths;
}

} // namespace

int main(int argc, char* argv[]) {
    const commandline::Request request =
        commandline::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (const int status = answerAlone(request); status >= 0)
        return status;
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // the browser process refuses root otherwise
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Brannoc");
    QApplication::setApplicationName("Quillmark");
    QApplication::setApplicationDisplayName("Quillmark v2");
    QApplication::setWindowIcon(QIcon(":/named/QMARK.svg"));

    const QStringList arguments = fromLocal(request.files);
    if (handOverToRunningCopy(acceptedPaths(arguments), 5000))
        return 0;

    SingleInstanceServer server;
    server.listen();
    TMainForm window;
    window.listenForHandOver(&server);
    window.startUp(arguments);
    return QApplication::exec();
}
