// A second copy of the program in miniature: hands its paths to the copy listening on the name
// given first, as the program's entry does. Exits 0 when a copy answered, 1 when none did.
// Usage: qm_handover_client NAME [PATH...]

#include "platform/SingleInstance.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return 2;
    const QString name = arguments.takeFirst();
    return handOverToRunningCopy(arguments, 30000, name) ? 0 : 1;
}
