#pragma once
// TBoitesFrm: the form field dialog. It shows the one page of the field kind its launcher asked
// for (check boxes, radio buttons, list box, combo box, text area, text or password box, push
// button, hidden entry); OK checks the page and hands the field to its host, which writes it.

#include "dialogs/FormMarkup.h"
#include "scripting/HandlerEditor.h"

#include <QDialog>
#include <functional>

class EntryListEditor;
class FieldItemsPanel;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TBoitesFrm : public QDialog {
    Q_OBJECT
public:
    struct Host {
        // Holds the field's event handlers; the Script button opens it.
        scripting::HandlerEditor* events = nullptr;
        // Writes the field; false keeps the dialog open with its contents.
        std::function<bool(const dialogs::FieldFields&)> write;
    };

    // preset: on the text page 0 text box, 1 password box; on the button page 0 button, 1 reset
    // button, 2 submit button.
    TBoitesFrm(dialogs::FieldKind kind, int FieldPreset, Host host, QWidget* parent);

    dialogs::FieldKind kind() const { return m_kind; }
    void setFields(const dialogs::FieldFields& fields);
    dialogs::FieldFields fields() const;
    // The help topic of the page.
    int helpContext() const;

    void accept() override;

    QLineEdit* nameBox() const { return m_name; }
    FieldItemsPanel* itemsPanel() const { return m_items; }
    EntryListEditor* entriesEditor() const { return m_entries; }
    QCheckBox* lineBreaksBox() const { return m_lineBreaks; }
    QLineEdit* linesBox() const { return m_lines; }
    QCheckBox* multipleBox() const { return m_multiple; }
    QRadioButton* cutOffButton(dialogs::LineCutOff cutOff) const;
    QSpinBox* columnsBox() const { return m_columns; }
    QSpinBox* rowsBox() const { return m_rows; }
    QPlainTextEdit* textPreview() const { return m_preview; }
    QRadioButton* textTypeButton(bool password) const;
    QLabel* descriptionLabel() const { return m_description; }
    QSpinBox* displayedBox() const { return m_displayed; }
    QSpinBox* authorizedBox() const { return m_authorized; }
    QLineEdit* valueBox() const { return m_value; }
    QRadioButton* buttonTypeButton(dialogs::ButtonType type) const;
    QPushButton* buttonPreview() const { return m_buttonPreview; }
    QPushButton* scriptButton() const { return m_script; }

private:
    QWidget* buildButtonsPage(bool radio);
    QWidget* buildListPage(bool combo);
    QWidget* buildTextAreaPage();
    QWidget* buildTextPage();
    QWidget* buildButtonPage();
    QWidget* buildHiddenPage();
    QLineEdit* addNameRow(QWidget* page, class QGridLayout* grid, int row, int caption);
    void textTypeChosen(bool password);
    void buttonTypeChosen(dialogs::ButtonType type);
    void sizeTextPreview();
    void sizeValueBox();
    void sizeButtonPreview();
    void editHandlers();

    dialogs::FieldKind m_kind;
    Host m_host;
    QLineEdit* m_name = nullptr;
    FieldItemsPanel* m_items = nullptr;
    EntryListEditor* m_entries = nullptr;
    QCheckBox* m_lineBreaks = nullptr;
    QLineEdit* m_lines = nullptr;
    QCheckBox* m_multiple = nullptr;
    QButtonGroup* m_cutOffs = nullptr;
    QSpinBox* m_columns = nullptr;
    QSpinBox* m_rows = nullptr;
    QPlainTextEdit* m_preview = nullptr;
    QButtonGroup* m_textTypes = nullptr;
    QLabel* m_description = nullptr;
    QSpinBox* m_displayed = nullptr;
    QSpinBox* m_authorized = nullptr;
    QLineEdit* m_value = nullptr;
    QButtonGroup* m_buttonTypes = nullptr;
    QPushButton* m_buttonPreview = nullptr;
    QPushButton* m_script = nullptr;
};
