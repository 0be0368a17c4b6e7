/*
 * Builds a dialog's OK, Cancel and optional Help buttons and wires them to the dialog. The int
 * overload turns its topic into a function and hands over to the function overload.
 */
#include "platform/DialogButtons.h"

#include "platform/FieldHelp.h"
#include "platform/HelpSeam.h"
#include "platform/Texts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* dialogButtons(QDialog& dialog, std::function<int()> helpTopic) {
    // The title bar's "?", where the window manager shows one, starts help on a field.
    dialog.setWindowFlag(Qt::WindowContextHelpButtonHint);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(tx(2001), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tx(2002), QDialogButtonBox::RejectRole);
    if (helpTopic) {
        // The same topic function also feeds field help, so F1 on a field and the Help button
        // agree.
        fieldhelp::setTopic(dialog, helpTopic);
        buttons->addButton(tx(2003), QDialogButtonBox::HelpRole);
        QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog,
                         [topic = std::move(helpTopic)] {
                             help::topic(QString::fromLatin1(help::kProgramHelp), topic());
                         });
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

QDialogButtonBox* dialogButtons(QDialog& dialog, int helpTopic) {
    if (helpTopic == kNoHelp)
        return dialogButtons(dialog, std::function<int()>());
    return dialogButtons(dialog, [helpTopic] { return helpTopic; });
}
