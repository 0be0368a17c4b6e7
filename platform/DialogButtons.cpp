#include "platform/DialogButtons.h"

#include "platform/Texts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* dialogButtons(QDialog& dialog, HelpButton help) {
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(tx(2001), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(tx(2002), QDialogButtonBox::RejectRole);
    if (help == HelpButton::Yes)
        buttons->addButton(tx(2003), QDialogButtonBox::HelpRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}
