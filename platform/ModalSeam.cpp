/*
 * Runs dialogs through a replaceable runner, by default exec, which turns Accepted into Ok and
 * every other result, rejection included, into Cancel.
 */
#include "platform/ModalSeam.h"

#include <QDialog>

namespace modal {
namespace {

int execDialog(QDialog& dialog) {
    return dialog.exec() == QDialog::Accepted ? Ok : Cancel;
}

Runner& current() {
    static Runner runner = execDialog;
    return runner;
}

} // namespace

int run(QDialog& dialog) {
    return current()(dialog);
}

Runner setRunner(Runner runner) {
    Runner previous = current();
    current() = runner ? std::move(runner) : Runner(execDialog);
    return previous;
}

} // namespace modal
