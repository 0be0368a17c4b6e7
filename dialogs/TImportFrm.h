#pragma once
// The import dialog: where an imported file goes, and whether a text file's line breaks become
// "<BR>".

#include "dialogs/ImportText.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;

class TImportFrm : public QDialog {
    Q_OBJECT
public:
    explicit TImportFrm(QWidget* parent = nullptr);

    ImportFields fields() const;
    QRadioButton* positionButton(ImportPosition position) const;
    QCheckBox* convertBox() const { return m_convert; }

private:
    QRadioButton* m_positions[3];
    QCheckBox* m_convert;
};
