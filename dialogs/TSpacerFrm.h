#pragma once
// TSpacerFrm: the spacer dialog. Width, height and alignment of a block of empty space, with a
// sketch of where it pushes the text; the caller wraps the selection in the spacer on OK.

#include "dialogs/MediaMarkup.h"

#include <QDialog>

class QComboBox;
class QSpinBox;
class SpacerSketchView;

class TSpacerFrm : public QDialog {
    Q_OBJECT
public:
    explicit TSpacerFrm(QWidget* parent = nullptr);

    dialogs::SpacerFields fields() const;
    // The sketch as last laid out.
    dialogs::SpacerSketch sketch() const;

    void accept() override;

    QSpinBox* widthBox() const { return m_width; }
    QSpinBox* heightBox() const { return m_height; }
    QComboBox* alignBox() const { return m_align; }

private:
    void refreshSketch();

    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
    QComboBox* m_align = nullptr;
    SpacerSketchView* m_sketch = nullptr;
};
