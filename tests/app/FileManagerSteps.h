#pragma once
// Scripted steps for the file manager dialog when a command opens it.

#include "filemanager/TFileManFrm.h"
#include "platform/ModalSeam.h"
#include "tests/support/SeamScripts.h"
#include "tests/support/TestFiles.h"

#include <QComboBox>
#include <QPushButton>
#include <QStringList>
#include <algorithm>

// Shows a folder, selects names in it (waiting for them to be listed, and in picture mode for
// the picture's size) and presses OK.
inline ModalScript::Step chooseFiles(const QString& folder, const QStringList& names) {
    return [folder, names](QDialog& dialog) {
        auto& files = dynamic_cast<TFileManFrm&>(dialog);
        files.showFolder(folder);
        waitUntil([&] {
            const QStringList listed = files.listedNames();
            return std::all_of(names.begin(), names.end(),
                               [&](const QString& n) { return listed.contains(n); });
        });
        files.selectNames(names);
        if (files.mode() == 5)
            waitUntil([&] { return !files.dimensionsText().isEmpty(); });
        files.okButton()->click();
        return files.result() == QDialog::Accepted ? modal::Ok : modal::Cancel;
    };
}

// In save mode: types a name and presses OK.
inline ModalScript::Step saveAs(const QString& folder, const QString& name) {
    return [folder, name](QDialog& dialog) {
        auto& files = dynamic_cast<TFileManFrm&>(dialog);
        files.showFolder(folder);
        files.fileNameBox()->setEditText(name);
        files.okButton()->click();
        return files.result() == QDialog::Accepted ? modal::Ok : modal::Cancel;
    };
}
