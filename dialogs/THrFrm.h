#pragma once
// THrFrm: the horizontal rule dialog. It shows the fields of a new rule, or of the rule captured
// from the selection, with a drawn preview; the caller writes the rule on OK.

#include "dialogs/RuleMarkup.h"

#include <QDialog>

class ColourButton;
class QCheckBox;
class QRadioButton;
class QSpinBox;
class RulePreview;

class THrFrm : public QDialog {
    Q_OBJECT
public:
    explicit THrFrm(QWidget* parent = nullptr);

    void setFields(const dialogs::RuleFields& fields);
    dialogs::RuleFields fields() const;

    QSpinBox* widthBox() const { return m_width; }
    QCheckBox* percentBox() const { return m_percent; }
    QSpinBox* sizeBox() const { return m_size; }
    ColourButton* colourButton() const { return m_colour; }
    QCheckBox* shadowBox() const { return m_shadow; }
    QRadioButton* alignButton(dialogs::RuleAlign align) const;

private:
    QWidget* buildProperties();
    QWidget* buildAlignment();
    void percentToggled(bool percent);
    void refreshPreview();

    QSpinBox* m_width = nullptr;
    QCheckBox* m_percent = nullptr;
    QSpinBox* m_size = nullptr;
    ColourButton* m_colour = nullptr;
    QCheckBox* m_shadow = nullptr;
    QRadioButton* m_left = nullptr;
    QRadioButton* m_middle = nullptr;
    QRadioButton* m_right = nullptr;
    RulePreview* m_preview = nullptr;
};
