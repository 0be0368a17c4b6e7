// Benchmarks run with a QApplication on the offscreen platform, like the tests.

#include "platform/ModalSeam.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The offscreen platform warns about size hints every time a window is shown; the benchmarks
// that show windows would drown their results in it.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(QLatin1String("propagateSizeHints")))
        return;
    g_defaultHandler(type, context, message);
}

// Nobody answers a modal dialog in a benchmark: one that opens is cancelled at once, and said,
// rather than waiting for ever.
int cancelModal(QDialog& dialog) {
    std::fprintf(stderr, "A benchmark opened the modal dialog %s; cancelled.\n",
                 dialog.metaObject()->className());
    return modal::Cancel;
}

} // namespace

int main(int argc, char* argv[]) {
    // The user's config, cache and data folders are pointed at a temporary folder, so that the
    // windows the benchmarks open neither read nor leave settings or recovery copies there.
    QTemporaryDir home;
    const QByteArray root = home.path().toLocal8Bit();
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qputenv(variable, root + "/" + variable);
    qputenv("XDG_RUNTIME_DIR", root);
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    modal::setRunner(cancelModal);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
