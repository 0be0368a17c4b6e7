#pragma once
// The 3D table dialog: the text typed in a preview drawn as the table will look (family, size
// and text colour on the table colour, inside a 12-pixel margin over the shadow colour); OK
// leaves the table's markup for the caller to insert.

#include "designers/Table3dMarkup.h"

#include <QDialog>

class ColourButton;
class QComboBox;
class QFrame;
class QPlainTextEdit;

class TTable3dFrm : public QDialog {
    Q_OBJECT
public:
    explicit TTable3dFrm(QWidget* parent = nullptr);

    designers::Table3dFields fields() const;

    QPlainTextEdit* textBox() const { return m_text; }
    QComboBox* familyBox() const { return m_family; }
    QComboBox* sizeBox() const { return m_size; }
    ColourButton* textColour() const { return m_textColour; }

private:
    void showPreview();

    QPlainTextEdit* m_text = nullptr;
    QFrame* m_shadowFrame = nullptr;
    QFrame* m_tableFrame = nullptr;
    QComboBox* m_family = nullptr;
    QComboBox* m_size = nullptr;
    ColourButton* m_textColour = nullptr;
    ColourButton* m_tableColour = nullptr;
    ColourButton* m_shadowColour = nullptr;
};
