#pragma once
// TMacroPropFrm: the properties of one custom button: its title, its shortcut (typed as keys),
// its picture, and its content: a text of any lines, or for the tag-pair picture a begin and an
// end tag.

#include "custom/CustomButton.h"

#include <QDialog>
#include <QLineEdit>
#include <functional>

class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The shortcut field: it cannot be typed into; each key pressed in it shows the key with the
// Ctrl and Shift held ("CTRL+SHIFT+K"), or nothing for a key that cannot be a shortcut.
class ShortcutField : public QLineEdit {
    Q_OBJECT
public:
    explicit ShortcutField(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TMacroPropFrm : public QDialog {
    Q_OBJECT
public:
    // chooseFile: the file &Import reads, chosen by the user; empty when none was chosen.
    explicit TMacroPropFrm(std::function<QString()> chooseFile, QWidget* parent = nullptr);

    // Fills the fields: a tag pair's texts go to the begin and end tag fields, other contents
    // to the content box.
    void setButton(const RButton& button);
    // The fields as a button: a tag pair from the two tag fields; otherwise the content box
    // without its final line end, with CR LF line ends, and no closing text.
    RButton button() const;

    void accept() override;
    void importFile();
    // The content box's context menu, its items enabled for the box's state.
    QMenu* contentMenu();

    QLineEdit* titleField() const { return m_title; }
    ShortcutField* shortcutField() const { return m_shortcut; }
    QComboBox* iconList() const { return m_icons; }
    QPlainTextEdit* contentBox() const { return m_content; }
    QLineEdit* beginTagField() const { return m_begin; }
    QLineEdit* endTagField() const { return m_end; }
    QPushButton* importButton() const { return m_import; }

private:
    void buildIconList();
    void buildContentMenu();
    void showFieldsOfIcon();
    bool complete() const;

    std::function<QString()> m_chooseFile;
    QLineEdit* m_title;
    ShortcutField* m_shortcut;
    QComboBox* m_icons;
    QLabel* m_contentLabel;
    QPlainTextEdit* m_content;
    QPushButton* m_import;
    QLabel* m_beginLabel;
    QLineEdit* m_begin;
    QLabel* m_endLabel;
    QLineEdit* m_end;
    QMenu* m_contentMenu = nullptr;
};
