// Benchmarks run with a QApplication on the offscreen platform, like the tests.

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The offscreen platform warns about size hints every time a window is shown; the benchmarks
// that show windows would drown their results in it.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(QLatin1String("propagateSizeHints")))
        return;
    g_defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
