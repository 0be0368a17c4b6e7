// One main for every test program: a QApplication on the offscreen platform, with the user's
// config, cache and runtime folders pointed at a temporary folder so no test touches real files.

#include "platform/MessageSeam.h"
#include "platform/ModalSeam.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    const QByteArray root = home.path().toLocal8Bit();
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(variable, root + "/" + variable);
    qputenv("XDG_RUNTIME_DIR", root);
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Brannoc");
    QApplication::setApplicationName("Quillmark");
    // A message or dialog that a test did not script fails the test instead of waiting forever
    // for a person.
    msg::setHandler([](const msg::Request& request) {
        ADD_FAILURE() << "unscripted message: " << request.text.toStdString();
        return request.buttons == msg::Buttons::Ok ? msg::Answer::Ok : msg::Answer::Cancel;
    });
    modal::setRunner([](QDialog& dialog) {
        ADD_FAILURE() << "unscripted dialog: " << dialog.windowTitle().toStdString();
        return modal::Cancel;
    });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
