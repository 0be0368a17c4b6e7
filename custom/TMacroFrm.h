#pragma once
// TMacroFrm: the configuration of the custom buttons. It lists the used slots and works on a
// copy of them; OK hands the new buttons to its host, which stores them, and Cancel drops them.

#include "custom/CustomButton.h"

#include <QDialog>
#include <functional>
#include <vector>

class QListWidget;
class QPushButton;
class TMacroPropFrm;

// RButtonCopy: the working copy of one listed button; its title is the list entry's text.
struct RButtonCopy {
    std::string shortcut;
    std::string content;
    std::string contentEnd;
    int icon = kIconKey;
};

class TMacroFrm : public QDialog {
    Q_OBJECT
public:
    struct Host {
        // The file the property dialog's &Import reads; empty when none was chosen.
        std::function<QString()> chooseImportFile;
        // Stores the confirmed buttons; false keeps the dialog open with its edits.
        std::function<bool(const CustomButtons&)> apply;
    };

    TMacroFrm(const CustomButtons& buttons, Host host, QWidget* parent = nullptr);

    // The buttons as the list and the working copy now hold them.
    CustomButtons buttons() const;

    void addEntry();
    void eraseEntry();
    void editEntry();
    void accept() override;

    QListWidget* list() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* eraseButton() const { return m_erase; }
    QPushButton* propertiesButton() const { return m_properties; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void appendEntry(const RButton& button);
    void storeEntry(int row, const RButton& button);
    RButton entryButton(int row) const;
    // The property dialog, filled with button; true when it ended with OK.
    bool runProperties(const RButton& button, RButton& result);

    Host m_host;
    std::vector<RButtonCopy> m_copies; // parallel to the list's entries
    QListWidget* m_list;
    QPushButton* m_add;
    QPushButton* m_erase;
    QPushButton* m_properties;
};
