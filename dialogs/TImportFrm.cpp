/*
 * Lets the user choose where an imported file goes and whether its line returns are converted. The
 * three radio buttons are stored in ImportPosition order, so a position value indexes m_positions
 * directly, and fields() turns the index of the checked button back into a position.
 */
#include "dialogs/TImportFrm.h"

#include "platform/DialogButtons.h"
#include "platform/Texts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TImportFrm::TImportFrm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tx("import.caption"));
    auto* layout = new QVBoxLayout(this);
    auto* explanation = new QLabel(tx("import.explanation"), this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto* group = new QGroupBox(tx("import.insertGroup"), this);
    auto* groupLayout = new QVBoxLayout(group);
    // The caption keys follow the order of the ImportPosition values, because the index i serves
    // as the position value in positionButton() and fields().
    const char* captions[3] = {"import.atCursor", "import.atBeginning", "import.atEnd"};
    for (int i = 0; i < 3; ++i) {
        m_positions[i] = new QRadioButton(tx(captions[i]), group);
        groupLayout->addWidget(m_positions[i]);
    }
    // The first position and the conversion box start checked, so OK without any change gives the
    // first position with conversion on.
    m_positions[0]->setChecked(true);
    layout->addWidget(group);
    m_convert = new QCheckBox(tx("import.convertReturns"), this);
    m_convert->setChecked(true);
    layout->addWidget(m_convert);
    auto* buttons = dialogButtons(*this, kNoHelp);
    layout->addWidget(buttons);
}

QRadioButton* TImportFrm::positionButton(ImportPosition position) const {
    return m_positions[static_cast<int>(position)];
}

ImportFields TImportFrm::fields() const {
    ImportFields fields;
    for (int i = 0; i < 3; ++i)
        if (m_positions[i]->isChecked())
            fields.position = static_cast<ImportPosition>(i);
    fields.convertReturns = m_convert->isChecked();
    return fields;
}
