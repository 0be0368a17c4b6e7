#pragma once
// TcssFrm: the style sheet editor. The user picks a tag (or the inline box), a class and a group
// of properties, edits the group on its own page, and on OK the editor hands the style element or
// the SPAN it built to its host; "&Save" writes the rules to a .css file.

#include "stylesheet/StyleSheet.h"
#include "stylesheet/TcssPropertyFrm.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

class TcssFrm : public QDialog {
    Q_OBJECT
public:
    struct Host {
        // The reference to a chosen style sheet file; null when nothing was chosen.
        std::function<QString()> browseStyleSheet;
        // The reference to a chosen picture; null when nothing was chosen.
        std::function<QString()> browseImage;
        // The path chosen to save a style sheet under, proposing name; empty when cancelled.
        std::function<QString(const QString& name)> chooseSaveFile;
        // Writes what OK built into the document (asked before the editor closes).
        std::function<void(const stylesheet::StyleInsertion&)> insert;
    };

    // Starts a new style sheet in records, which the editor works on until it closes.
    TcssFrm(stylesheet::StyleRecords& records, Host host, QWidget* parent = nullptr);

    void accept() override;

    QListWidget* tagList() const { return m_tags; }
    QListWidget* groupList() const { return m_groups; }
    QLineEdit* classField() const { return m_class; }
    QCheckBox* inlineBox() const { return m_inline; }
    QLineEdit* sourceField() const { return m_source; }
    QPushButton* propertiesButton() const { return m_properties; }
    QPushButton* newButton() const { return m_new; }
    QPushButton* saveButton() const { return m_save; }
    QTabWidget* pages() const { return m_pages; }

    void EditProperties();
    void NewStyleSheet();
    void SaveStyleSheet();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildInternalPage();
    QWidget* buildExternalPage();
    void reset();
    void chooseTag();
    void inlineToggled(bool on);
    void storeClass();
    void setCurrent(stylesheet::RBalise* record);

    stylesheet::StyleRecords& m_records;
    Host m_host;
    stylesheet::RBalise* m_current = nullptr;
    QTabWidget* m_pages = nullptr;
    QListWidget* m_tags = nullptr;
    QListWidget* m_groups = nullptr;
    QLineEdit* m_class = nullptr;
    QCheckBox* m_inline = nullptr;
    QLineEdit* m_source = nullptr;
    QPushButton* m_properties = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_save = nullptr;
};
