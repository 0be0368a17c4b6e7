#pragma once
// Every modal dialog is shown through runModal, so tests can fill it and press OK or Cancel
// without an event loop. The result is 1 for OK and 2 for Cancel.

#include <functional>

class QDialog;

namespace modal {

constexpr int Ok = 1;
constexpr int Cancel = 2;

using Runner = std::function<int(QDialog&)>;

int run(QDialog& dialog);

// Replaces the runner (an empty one restores QDialog::exec); returns the previous one.
Runner setRunner(Runner runner);

} // namespace modal
